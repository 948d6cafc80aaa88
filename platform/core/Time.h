#pragma once
// Frame time of the world being stepped. Game time is scaled by timeScale and capped by
// maximumDeltaTime per frame, so a slow frame cannot carry the ball through a wall; real
// (unscaled) time is neither.
namespace Engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  // 40 units/s * 1/30 s is 1.33 units: less than the ball's diameter plus a wall's thickness.
  float maximumDeltaTime = 1.0f / 30.0f;
  double time = 0;          // game seconds since the world started
  double unscaledTime = 0;  // real seconds since the world started
  int frameCount = 0;
};

// Shorthands for the world being stepped (World::Current()).
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
double unscaledTime();
int frameCount();
}  // namespace Time

}  // namespace Engine
