#pragma once
// The maker's grab-bag of helpers: collections and numbers, text formatting, enumerations and bit
// flags over the engine's enumeration names, angles and vectors (degrees; y up, yaw θ facing
// (sin θ, 0, cos θ)), free spawn directions found with ray casts, and scene helpers that ignore a
// missing object. A "missing" collection is a null pointer.
#include "foundation/utility/EnumTypes.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class Component;
class World;
class GameObject;
class Transform;
class Collider;
}  // namespace Engine

class GameUtility {
 public:
  // ---- collections and numbers
  template <class C>
  static bool OutOfRange(int index, const C* collection) {
    return !collection || OutOfRange(index, static_cast<int>(std::size(*collection)));
  }
  static bool OutOfRange(int index, int count) { return index < 0 || index >= count; }
  template <class C>
  static bool IsValidCollection(const C* collection) { return !OutOfRange(0, collection); }
  template <class C>
  static bool IsNullOrEmpty(const C* collection) { return !collection || std::size(*collection) == 0; }
  template <class C>
  static bool IsLast(int index, const C& collection) { return index >= static_cast<int>(std::size(collection)) - 1; }
  static bool IsInner(int val, int min, int max) { return min <= val && val <= max; }
  static bool IsInner(float val, float min, float max) { return min <= val && val <= max; }
  template <class T>
  static std::vector<T> ConcatArrays(std::initializer_list<std::span<const T>> arrays) {
    std::vector<T> out;
    for (const auto& a : arrays) out.insert(out.end(), a.begin(), a.end());
    return out;
  }
  // For n from the count down to 2: k uniform in [0, n), swap k and n − 1. A fresh generator
  // unless the caller gives one (a seeded one replays the same order).
  template <class T, class Rng = std::mt19937>
  static void Shuffle(std::vector<T>& list, Rng&& rng = Rng{std::random_device{}()}) {
    for (std::size_t n = list.size(); n > 1; --n) {
      const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
      std::swap(list[k], list[n - 1]);
    }
  }
  static bool HasBit(std::int64_t mask, std::int64_t bit) { return (mask & bit) != 0; }
  static bool HasBitExact(std::int64_t mask, std::int64_t bit) { return (mask & bit) == bit; }
  static std::int64_t AddBit(std::int64_t mask, std::int64_t bit) { return mask | bit; }
  static std::int64_t SubBit(std::int64_t mask, std::int64_t bit) { return mask & ~bit; }
  static Engine::Color GetColor(int r, int g, int b, int a) {
    return GetColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
  }
  static Engine::Color GetColor(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }

  // ---- number and text formatting
  // "12M", "10K", "9999": floored, then B from 1e10, M from 1e7, K from 1e4 (32-bit float steps).
  static std::string GetConvertNumber(float num);
  // Thousands grouped with "," and at most two decimals; "0" when nothing would be written.
  static std::string GetCommaThreeDigits(double num);
  // num × multiplyNum with at most two decimals, then "%".
  static std::string GetRateFormat(double num, double multiplyNum);
  static std::string GetIntFormat(float num);
  // "st", "nd", "rd" or "th" (11, 12 and 13 take "th").
  static std::string OrdinalSuffixOf(int i);
  // The symbol of an ISO currency code in any letter case ("" for ""), and the reverse; nothing
  // for a code or symbol no region uses.
  static std::optional<std::string> GetCurrencySymbol(std::string_view currency);
  static std::optional<std::string> GetISOCurrencySymbol(std::string_view symbol);

  // ---- enumerations and flags (see EnumTypes.h for the names by type)
  // The value named `value` in any letter case; std::invalid_argument for an unknown name.
  template <class E>
  static E ParseEnum(std::string_view value) {
    if (const auto v = EnumTypes::ValueIgnoringCase(EnumTypes::InfoOf<E>(), value)) return static_cast<E>(*v);
    throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
  }
  // A defined name exactly as declared, else the default value.
  template <class E>
  static E ParsingStringToEnumType(std::string_view value) {
    const Engine::EnumEntry* e = EnumTypes::InfoOf<E>().Find(value);
    return e ? static_cast<E>(e->value) : E{};
  }
  static const Engine::EnumInfo* GetEnumType(std::string_view name) { return EnumTypes::Find(name); }
  // The last value whose name is `text`; with none, the first value when `isGetDefault`.
  static std::optional<int> GetEnumValue(const Engine::EnumInfo& type, std::string_view text, bool isGetDefault);
  static std::optional<int> GetEnumValue(std::string_view typeName, std::string_view text, bool isGetDefault);
  static std::optional<int> GetEnumValue(const Engine::EnumInfo& type, int value);
  // The value at `index` in declaration order, a negative index counting as 0.
  static std::optional<int> GetEnumValueByIndex(const Engine::EnumInfo& type, int index);
  // The next declared value; the last stays.
  template <class E>
  static E NextValue(E value) {
    const auto& entries = EnumTypes::InfoOf<E>().entries;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i)
      if (entries[i].value == static_cast<int>(value)) return static_cast<E>(entries[i + 1].value);
    return value;
  }
  static bool IsHaveFlag(int flags, int flag) { return (flags & flag) != 0; }
  // OR of all the flags over the source (−1 counting as 0); UnsetFlag clears them all.
  static int SetFlag(int srcFlag, std::span<const int> flags);
  static int UnsetFlag(int srcFlag, std::span<const int> flags);
  template <class E>
  static E Set(E src, E flag) { return static_cast<E>(static_cast<int>(src) | static_cast<int>(flag)); }
  template <class E>
  static E Unset(E src, E flag) { return static_cast<E>(static_cast<int>(src) & ~static_cast<int>(flag)); }
  template <class E>
  static int ToInteger(E value) { return static_cast<int>(value); }
  template <class E>
  static int ToFlag(E value) { return static_cast<int>(1u << (static_cast<unsigned>(value) % 32u)); }

  // Copies of records through their field lists. A type without one must be a plain value type,
  // else std::invalid_argument "The type must be serializable." (argument "source"); a missing
  // source gives nothing.
  template <class T>
  static std::optional<T> DeepClone(const T* source) {
    if (!source) return std::nullopt;
    if constexpr (requires(T& t, Engine::FieldVisitor& v) { t.Fields(v); }) {
      T copy{};
      CopyAllTo(*source, copy);
      return copy;
    } else if constexpr (std::is_trivially_copyable_v<T>) {
      return *source;
    } else {
      throw std::invalid_argument("The type must be serializable. (Parameter 'source')");
    }
  }
  template <class T>
  static std::optional<T> Clone(const T* source) { return DeepClone(source); }
  // Every field of `source` into the field of `target` of the same name; a field that does not
  // fit (another type, a bad value) is skipped.
  template <class S, class T>
  static void CopyAllTo(const S& source, T& target) {
    CopyFields([&](Engine::FieldVisitor& v) { const_cast<S&>(source).Fields(v); },
               [&](Engine::FieldVisitor& v) { target.Fields(v); });
  }
  static void CopyFields(const std::function<void(Engine::FieldVisitor&)>& source,
                         const std::function<void(Engine::FieldVisitor&)>& target);

  // ---- vectors and angles
  // The remainder by 360 with the angle's sign; above 180 brought down by 360.
  static float WrapAngle(float a);
  static float Vector3AngleWith180(const Engine::Vector3& v1, const Engine::Vector3& v2);
  static float Vector3AngleWith360(const Engine::Vector3& v1, const Engine::Vector3& v2);
  static float AngleDir(const Engine::Vector3& fwd, const Engine::Vector3& targetDir, const Engine::Vector3& up);
  static bool IsFront(const Engine::Vector3& p1, const Engine::Vector3& p2);
  static Engine::Vector3 RotateX(const Engine::Vector3& v, float angle);
  static Engine::Vector3 RotateY(const Engine::Vector3& v, float angle);
  static Engine::Vector3 RotateZ(const Engine::Vector3& v, float angle);
  static Engine::Vector3 GetAddVector(const Engine::Vector3& v, float x, float y, float z) { return v + Engine::Vector3(x, y, z); }
  template <class Rng>
  static float GetRandomRotateValue(Rng& rng) {
    return 45.0f * static_cast<float>(std::uniform_int_distribution<int>(0, 7)(rng));
  }

  // ---- spawn directions (ray casts in the hero's world)
  // Free ranges of whole-degree offsets from the hero's yaw, each (first free, first blocked
  // after it); a range open at 360 ends there. Empty for a missing hero.
  static std::vector<std::pair<int, int>> GetPossibleMobSpawnDegree(const Engine::Transform* hero, float radius,
                                                                   int mask);
  // A point `radius` hundredths away in a free direction picked by width; the zero vector when
  // nothing is free or there is no hero.
  template <class Rng>
  static Engine::Vector3 GetRandomSpawnPosition(const Engine::Transform* hero, float radius, int mask, Rng& rng) {
    const auto ranges = GetPossibleMobSpawnDegree(hero, radius * 0.01f, mask);
    int total = 0;
    for (auto [s, e] : ranges) total += e - s;
    if (total <= 0) return {0, 0, 0};
    return SpawnPositionAt(*hero, radius * 0.01f, ranges, std::uniform_int_distribution<int>(0, total - 1)(rng));
  }
  static Engine::Vector3 SpawnPositionAt(const Engine::Transform& hero, float radius,
                                         const std::vector<std::pair<int, int>>& ranges, int pick);

  // ---- scene helpers
  static bool IsActiveAndEnabled(const Engine::Component* c);
  static std::string GetPathFromSceneObject(const Engine::GameObject* obj);
  static Engine::GameObject* GetSceneObjectFromPath(Engine::World& world, std::string_view path);
  static bool IsDirectLine(const Engine::Transform* child, const Engine::Transform* pivot);
  static void SetActive(Engine::GameObject* obj, bool active);
  static void SetParentActive(Engine::GameObject* obj, bool active);
  static void SetLayer(Engine::GameObject* obj, int layer);
  // Depth first in child order: a child of that name at once, else its children before its next
  // sibling.
  static Engine::Transform* FindChild(Engine::Transform* searchTransform, std::string_view name);
  // Re-parents, then sets the local values given, keeping the child's own for the rest.
  static void AddChild(Engine::Transform* parent, Engine::Transform* child,
                       std::optional<Engine::Vector3> localPosition = {},
                       std::optional<Engine::Quaternion> localRotation = {},
                       std::optional<Engine::Vector3> localScale = {});
  static void CopyTransform(const Engine::Transform* from, Engine::Transform* to);
  // `offset` along the object's right, up and forward axes.
  static Engine::Vector3 GetOffset(const Engine::Transform& t, const Engine::Vector3& offset);
  static bool IsInsideCollider(const Engine::Collider* collider, const Engine::Vector3& point);
  static void DestroyImmediateChildren(Engine::Transform* parent);
  // Every listed layer is in the mask (false for an empty list); Remove clears them.
  static bool Contains(int mask, std::span<const int> layers);
  static int Remove(int mask, std::span<const int> layers);
  // The mask of the listed layers that have a name in `layerNames` (indexed by layer).
  static int CombinationLayer(std::span<const int> layers, std::span<const std::string> layerNames);
};
