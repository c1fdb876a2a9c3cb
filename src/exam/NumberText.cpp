#include "NumberText.h"

namespace ap {

QString PlainNumber(double value) {
  if (value == 0) return QStringLiteral("0");  // no "-0"
  return QString::number(value, 'g', 15);
}

QString SignedNumber(double value) {
  const QString plain = PlainNumber(value);
  return value < 0 ? plain : QLatin1Char(' ') + plain;
}

}  // namespace ap
