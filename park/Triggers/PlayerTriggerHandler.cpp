/*
 * Hands the three trigger callbacks on through one interface lookup per contact, without knowing
 * which kind of place was touched.
 */
#include "park/Triggers/PlayerTriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "park/Triggers/ITriggerAble.h"

namespace {
// The callers test the result for null, so a collider without the interface is passed over.
ITriggerAble* TriggerAbleOf(const Collider& other) {
    return other.gameObject()->GetComponent<ITriggerAble>();
}
}  // namespace

void PlayerTriggerHandler::OnTriggerEnter(Collider& other) {
    if (ITriggerAble* t = TriggerAbleOf(other)) t->TriggerEnter(gameObject());
}

void PlayerTriggerHandler::OnTriggerStay(Collider& other) {
    if (ITriggerAble* t = TriggerAbleOf(other)) t->TriggerStay(gameObject());
}

void PlayerTriggerHandler::OnTriggerExit(Collider& other) {
    if (ITriggerAble* t = TriggerAbleOf(other)) t->TriggerExit(gameObject());
}
