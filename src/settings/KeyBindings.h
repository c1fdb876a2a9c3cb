#pragma once
// The learner's key bindings and switches, loaded from the Keys row.
#include <QString>

class QKeyEvent;
class Recordset;

namespace ap {

inline QString BoundKeyA, BoundKeyB, BoundKeyC, BoundKeyD;
inline QString BoundKeyRight, BoundKeyWrong, BoundKeyBack, BoundKeyNext;
inline bool OneKeyClose = false;
inline bool SoundOn = false;

// The stored name of a Windows virtual-key code; empty for unnamed codes.
QString KeyName(int keyCode);

// The Windows virtual-key code of a Qt key event; the numeric keypad has codes of its own.
int VirtualKeyCode(const QKeyEvent* event);

// Reads the Keys row into the bindings. Throws AppError; the values read
// before a failure keep their new values.
void LoadKeyBindings();
// Reads the current row of an open Keys result into the bindings, in the same order.
void ReadKeyBindings(const Recordset& keys);

}  // namespace ap

// Keep SoundOn reachable under the shorter name used by the sound cue.
using ap::SoundOn;
