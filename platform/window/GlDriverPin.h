#pragma once
// Keeps the loaded OpenGL libraries (the vendor's EGL/GLX library, the dispatch library and the
// driver) in memory until the process ends. Mesa unloads its driver when the last display
// closes, and a later window loads and starts it again; a leak checker would also take the
// blocks the driver's globals still held for leaks of an unknown module.
namespace Engine {

// Pins every such library loaded now; returns how many (0 when none is loaded).
int PinGlDriver();

}  // namespace Engine
