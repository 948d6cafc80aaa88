/*
 * Runs a FieldCleaner over the component's field list on destruction.
 */
#include "foundation/singleton/BaseBehaviour.h"

#include "foundation/singleton/FieldCleaner.h"

void BaseBehaviour::OnDestroy() {
  NorrikLab::FieldCleaner cleaner;
  Fields(cleaner);
}
