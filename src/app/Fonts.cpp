#include "Fonts.h"

#include <QApplication>
#include <QFont>

namespace ap {

void InstallFontSubstitutes() {
  const QStringList family = {"Noto Sans Mono CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei Mono"};
  for (const char* name : {"宋体", "新宋体", "SimSun", "NSimSun"}) QFont::insertSubstitutions(QString::fromUtf8(name), family);
  QFont base(QString::fromUtf8("宋体"));
  base.setPointSizeF(10);
  QApplication::setFont(base);
}

}  // namespace ap
