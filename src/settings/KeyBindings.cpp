#include "KeyBindings.h"

#include <QKeyEvent>
#include <QStringList>

#include "app/AppState.h"
#include "bank/Database.h"

namespace ap {

QString KeyName(int keyCode) {
  if (keyCode < 0 || keyCode > 127) return {};
  static const QStringList low = {
      "", "Left mouse button", "Right mouse button", "CANCEL", "Middle mouse button", "", "", "",
      "BACKSPACE", "TAB", "", "", "CLEAR", "ENTER", "", "",
      "SHIFT", "CTRL", "MENU", "PAUSE", "CAPS LOCK", "", "", "", "", "", "", "ESC", "", "", "", "",
      "SPACEBAR", "PAGE UP", "PAGE DOWN", "END", "HOME", "LEFT ARROW", "UP ARROW", "RIGHT ARROW",
      "DOWN ARROW", "SELECT", "PRINT SCREEN", "EXECUTE", "SNAPSHOT", "INS", "DEL", "HELP"};
  if (keyCode < low.size()) return low[keyCode];
  if (keyCode <= 57) return QString(QChar('0' + keyCode - 48));
  if (keyCode >= 65 && keyCode <= 90) return QString(QChar('A' + keyCode - 65));
  if (keyCode >= 96 && keyCode <= 105) return QStringLiteral("小键盘") + QChar('0' + keyCode - 96);
  switch (keyCode) {
    case 106: return "*";
    case 107: return "+";
    case 108: return QStringLiteral("小键盘ENTER");
    case 109: return "-";
    case 110: return ".";
    case 111: return "/";
    default: break;
  }
  if (keyCode >= 112) return "F" + QString::number(keyCode - 111);
  return {};
}

namespace {

int keypadCode(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + key - Qt::Key_0;
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Return: return 108;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return -1;  // keypad navigation keys act as the main ones
  }
}

int mainCode(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + key - Qt::Key_A;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + key - Qt::Key_0;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + key - Qt::Key_F1;
  switch (key) {
    case Qt::Key_Cancel: return 3;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: return 13;
    // Qt reports the keypad's Enter as Key_Enter, with or without the keypad flag.
    case Qt::Key_Enter: return 108;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    // The Print Screen key is VK_SNAPSHOT on Windows, also with Alt (SysReq).
    case Qt::Key_Print: case Qt::Key_SysReq: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Shifted digits are the digit keys: the shift state is never looked at.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    // Punctuation of the main keyboard (codes above 127, so unnamed).
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

}  // namespace

int VirtualKeyCode(const QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() & Qt::KeypadModifier) {
    const int code = keypadCode(key);
    if (code >= 0) return code;
  }
  return mainCode(key);
}

void ReadKeyBindings(const Recordset& keys) {
  BoundKeyA = keys.Text("keyA");
  BoundKeyB = keys.Text("keyB");
  BoundKeyC = keys.Text("keyC");
  BoundKeyD = keys.Text("keyD");
  BoundKeyRight = keys.Text("keyA");
  BoundKeyWrong = keys.Text("keyB");
  BoundKeyBack = keys.Text("keyBack");
  BoundKeyNext = keys.Text("keyNext");
  OneKeyClose = keys.Bool("oneKey");
  SoundOn = keys.Bool("sound");
}

void LoadKeyBindings() {
  Recordset keys(UserDb(), "select * from Keys");
  keys.MoveFirst();
  ReadKeyBindings(keys);
}

}  // namespace ap
