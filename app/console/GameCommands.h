#pragma once
// The commands that reach into the running game. Inspector commands find classes, fields and
// methods through the components' own field and method lists, so a class that lands in the game
// is reachable with no change here:
//   get Class.Field            -> "value"
//   set Class.Field VALUE      -> "value" (read back after setting)
//   call Class.Method [ARG]    -> "result" (null for none)
// `object NAME` tells where an object is and whether it is active.
// Pointer commands play input through the world's input service: `aim H V`, `drag X1 Y1 X2 Y2`
// (whole gestures) and `pointer down|move|up X Y` (one step).
// `sounds` lists the sounds played since the last `sounds` (the headless audio record).
// `screenshot FILE` writes a PNG of the frame as it is now; it needs a window (--offscreen).
namespace Baltrix::App {

class Console;
class Session;

void AddInspectorCommands(Console& console, Session& session);
// `ads fill|nofill|loadfail|showfail` sets how the simulated ad network answers; `ads close`
// closes the advertisement on screen.
void AddAdsCommand(Console& console, Session& session);
void AddObjectCommand(Console& console, Session& session);
void AddPointerCommands(Console& console, Session& session);
// `key down|up|press NAME`: a key or a gamepad button, delivered in the next frame.
void AddKeyCommand(Console& console, Session& session);
void AddSoundsCommand(Console& console, Session& session);
void AddReplayCommand(Console& console, Session& session);
void AddScreenshotCommand(Console& console, Session& session);
// All of the above.
void AddGameCommands(Console& console, Session& session);

}  // namespace Baltrix::App
