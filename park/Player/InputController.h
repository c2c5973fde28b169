#pragma once
// Sits on the character's object beside its controller; it has no behaviour of its own.

#include "engine/core/Component.h"

class InputController : public Behaviour {};
