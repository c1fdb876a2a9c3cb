#pragma once
// The two ways numbers are written into the exam's texts: plain ("17", "-3")
// and signed, where zero and positive numbers get a leading space (" 17").
// Fractions keep at most 15 significant digits, so rounding noise such as
// 7.000000000000001 disappears (" 7").
#include <QString>

namespace ap {

QString PlainNumber(double value);
QString SignedNumber(double value);

}  // namespace ap
