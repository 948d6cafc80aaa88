/*
 * Registers the test components, so that scene text and copying can create them by type.
 */
#include "TestComponents.h"

#include "platform/core/ComponentRegistry.h"

BALTRIX_REGISTER_COMPONENT(Probes::Probe)
BALTRIX_REGISTER_COMPONENT(Probes::Turret)
BALTRIX_REGISTER_COMPONENT(Probes::left::Twin)
BALTRIX_REGISTER_COMPONENT(Probes::right::Twin)
