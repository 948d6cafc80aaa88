// Field-by-field copies of GameUtility, through the records' JSON form.
#include "foundation/utility/GameUtility.h"

#include "foundation/json/JsonRecordReader.h"
#include "foundation/json/JsonRecordWriter.h"

#include <nlohmann/json.hpp>

void GameUtility::CopyFields(const std::function<void(Engine::FieldVisitor&)>& source,
                             const std::function<void(Engine::FieldVisitor&)>& target) {
  nlohmann::ordered_json written;
  NorrikLab::JsonRecordWriter writer(written);
  source(writer);
  if (!written.is_object()) return;
  for (auto it = written.begin(); it != written.end(); ++it) {
    // One field at a time, so one that does not fit leaves the others copied.
    const nlohmann::json one = nlohmann::json::object({{it.key(), nlohmann::json(it.value())}});
    try {
      NorrikLab::JsonRecordReader reader(one, "source");
      target(reader);
    } catch (const NorrikLab::JsonRecordReader::Problem&) {
    }
  }
}
