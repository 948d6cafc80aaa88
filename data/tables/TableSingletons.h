#pragma once
// Empties the class-wide slots of TableManager and the six table managers, so that a new world
// (a test, a benchmark, a solver attempt) registers its own.
namespace Baltrix {
void ResetTableSingletons();
}
