/*
 * Turns a recorded attempt into JSON text and back, and answers questions about its length and
 * rank. While recording, AddStep packs equal frame steps into runs, which StepAt and Seconds later
 * walk through. ToJson and FromJson must agree field by field: a field added to one needs the
 * other, and FormatVersion must change when older files can no longer be read. FromJson checks
 * fields as it goes and throws at the first bad one, so a caller gets a full Replay or none.
 */
#include "flow/replay/Replay.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

#ifndef BALTRIX_VERSION
#define BALTRIX_VERSION "dev"
#endif

namespace Baltrix {

namespace {
using nlohmann::json;
constexpr const char* kFormat = "baltrix-replay";

const char* KindName(ReplayInputKind k) {
  switch (k) {
    case ReplayInputKind::Press: return "press";
    case ReplayInputKind::Release: return "release";
    case ReplayInputKind::Revive: return "revive";
  }
  return "release";
}

// Turns the JSON library's type errors into a ReplayError that names the field. The top level
// passes an empty where, so a missing stage reads "replay: /stage is missing".
template <typename T>
T Get(const json& j, const char* key, const std::string& where) {
  if (!j.is_object() || !j.contains(key)) throw ReplayError("replay: " + where + "/" + key + " is missing");
  try {
    return j.at(key).get<T>();
  } catch (const json::exception&) {
    throw ReplayError("replay: " + where + "/" + key + " has the wrong type");
  }
}

float Finite(float x, const std::string& where) {
  if (!std::isfinite(x)) throw ReplayError("replay: " + where + " is not a finite number");
  return x;
}
// The count is checked here so that callers can index the result directly.
std::vector<float> Numbers(const json& j, const char* key, std::size_t count, const std::string& where) {
  const auto v = Get<std::vector<float>>(j, key, where);
  if (v.size() != count) throw ReplayError("replay: " + where + "/" + key + " needs " + std::to_string(count) + " numbers");
  for (float x : v) Finite(x, where + "/" + key);
  return v;
}
}  // namespace

std::string GameVersion() { return BALTRIX_VERSION; }

Replay ReadReplayFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ReplayError("replay: cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return Replay::FromJson(text.str());
}

void WriteReplayFile(const Replay& replay, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << replay.ToJson() << '\n';
  // Closing flushes the buffer, so a failure in the last write also shows in the stream's state
  // tested below.
  out.close();
  if (!out) throw ReplayError("replay: cannot write " + file.string());
}

// Counts the first `frames` frames only, and fills any shortfall with the last step. With runs of
// 100 at 0.016 s and 50 at 0.02 s, 120 frames give 1.6 + 0.4 = 2 s and 160 give 1.6 + 1 + 0.2 =
// 2.8 s. The sum is kept in double so that rounding does not build up over many runs.
float Replay::Seconds() const {
  double total = 0;
  int left = frames;
  for (const ReplayStep& s : steps) {
    const int n = std::min(left, s.count);
    total += static_cast<double>(s.seconds) * n;
    left -= n;
  }
  return static_cast<float>(total + static_cast<double>(StepAt(frames)) * left);
}

// The frame number is reduced run by run until it falls inside one. With runs of 100 and 50, frame
// 100 becomes frame 0 of the second. Without any steps it is a sixtieth of a second.
float Replay::StepAt(int frame) const {
  for (const ReplayStep& s : steps) {
    if (frame < s.count) return s.seconds;
    frame -= s.count;
  }
  return steps.empty() ? 1.0f / 60 : steps.back().seconds;
}

void Replay::AddStep(float seconds) {
  // Only exactly equal steps share a run; merging nearly equal ones would change the timing played
  // back.
  if (!steps.empty() && steps.back().seconds == seconds) ++steps.back().count;
  else steps.push_back({seconds, 1});
}

// The result field is not looked at, so the caller must compare clears only. An exact tie is not
// better.
bool Replay::BetterClearThan(const Replay& other) const {
  if (launches != other.launches) return launches < other.launches;
  if (gold != other.gold) return gold > other.gold;
  return Seconds() < other.Seconds();
}

std::string Replay::ToJson() const {
  json j = {{"format", kFormat}, {"version", FormatVersion}, {"game", game}, {"stage", stage},
            {"stageKey", stageKey}, {"ball", ball}, {"random", random}, {"builtInStep", builtInStep},
            {"result", result}, {"frames", frames}, {"gold", gold}, {"launches", launches}};
  json& t = j["turrets"] = json::array();
  for (const TurretStart& s : turrets)
    t.push_back({{"position", {s.position.x, s.position.y, s.position.z}},
                 {"rotation", {s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w}},
                 {"delay", s.delay}});
  json& st = j["steps"] = json::array();
  // A float widens to double exactly and the library writes digits that read back to the same
  // double, so each step returns unchanged.
  for (const ReplayStep& s : steps) st.push_back({s.seconds, s.count});
  json& in = j["inputs"] = json::array();
  for (const ReplayInput& i : inputs) {
    json e = {{"frame", i.frame}, {"kind", KindName(i.kind)}};
    // Heading is written for releases only and late only when true; FromJson asks for a heading
    // only on a release and takes a missing late as false.
    if (i.kind == ReplayInputKind::Release) e["heading"] = {i.heading.x, i.heading.y};
    if (i.late) e["late"] = true;
    in.push_back(e);
  }
  json& c = j["checkpoints"] = json::array();
  for (const ReplayCheckpoint& k : checkpoints) c.push_back({k.frame, k.hash});
  return j.dump();
}

Replay Replay::FromJson(const std::string& text) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::parse_error&) {
    throw ReplayError("replay: not a replay file (not JSON)");
  }
  if (!j.is_object() || j.value("format", "") != kFormat) throw ReplayError("replay: not a replay file");
  const int version = Get<int>(j, "version", "");
  // Tested before the other fields, so a file of another version is reported as that and not as
  // having a missing field.
  if (version != FormatVersion)
    throw ReplayError("replay: format version " + std::to_string(version) + " (this game reads " +
                      std::to_string(FormatVersion) + ")");
  Replay r;
  r.game = Get<std::string>(j, "game", "");
  r.stage = Get<std::int32_t>(j, "stage", "");
  r.stageKey = Get<std::string>(j, "stageKey", "");
  r.ball = Get<std::int32_t>(j, "ball", "");
  r.random = Get<std::string>(j, "random", "");
  r.builtInStep = Get<bool>(j, "builtInStep", "");
  r.result = Get<std::string>(j, "result", "");
  r.frames = Get<int>(j, "frames", "");
  r.gold = Get<std::int32_t>(j, "gold", "");
  r.launches = Get<int>(j, "launches", "");
  for (const json& t : Get<json>(j, "turrets", "")) {
    const auto p = Numbers(t, "position", 3, "/turrets");
    const auto q = Numbers(t, "rotation", 4, "/turrets");
    // Stored x, y, z, w; the quaternion is made w first.
    r.turrets.push_back({{p[0], p[1], p[2]}, Engine::Quaternion(q[3], q[0], q[1], q[2]), Finite(Get<float>(t, "delay", "/turrets"), "/turrets/delay")});
  }
  for (const json& s : Get<json>(j, "steps", "")) {
    // The order matters: shape and types are tested before the count is read. A count below 1 is
    // refused because a run stands for at least one frame.
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number_integer() || s[1].get<int>() < 1)
      throw ReplayError("replay: /steps holds [seconds, count] pairs");
    const float seconds = Finite(s[0].get<float>(), "/steps");
    if (seconds < 0 || seconds > 1) throw ReplayError("replay: /steps: a step of " + std::to_string(seconds) + " s");
    r.steps.push_back({seconds, s[1].get<int>()});
  }
  int last = -1;
  for (const json& i : Get<json>(j, "inputs", "")) {
    ReplayInput in;
    in.frame = Get<int>(i, "frame", "/inputs");
    // Equal frames are allowed, so several inputs of one frame keep their order. The test against
    // 0 is needed for the first input, as -1 is not below the starting value of last.
    if (in.frame < last || in.frame < 0) throw ReplayError("replay: /inputs are not in frame order");
    last = in.frame;
    const std::string kind = Get<std::string>(i, "kind", "/inputs");
    if (i.contains("late")) in.late = Get<bool>(i, "late", "/inputs");
    if (kind == "press") in.kind = ReplayInputKind::Press;
    else if (kind == "revive") in.kind = ReplayInputKind::Revive;
    else if (kind == "release") {
      const auto h = Numbers(i, "heading", 2, "/inputs");
      in.heading = {h[0], h[1]};
    } else {
      throw ReplayError("replay: /inputs/kind \"" + kind + "\" is not press, release or revive");
    }
    r.inputs.push_back(in);
  }
  for (const json& c : Get<json>(j, "checkpoints", "")) {
    if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_string())
      throw ReplayError("replay: /checkpoints holds [frame, hash] pairs");
    r.checkpoints.push_back({c[0].get<int>(), c[1].get<std::string>()});
  }
  return r;
}

}  // namespace Baltrix
