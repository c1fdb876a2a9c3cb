#pragma once

namespace ap {

// "宋体" and "新宋体" are not on this system: a monospaced CJK family stands in,
// so Latin letters stay half-width and the padded list columns line up.
void InstallFontSubstitutes();

}  // namespace ap
