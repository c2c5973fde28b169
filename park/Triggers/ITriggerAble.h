#pragma once
// What every park object the character can stand in or touch implements: pads, cash
// piles, storages, makers, gates, rides, the dump and the camera switches. The character's
// trigger relay is its only caller; triggeredObject is always the character's own object.

class GameObject;

class ITriggerAble {
public:
    virtual ~ITriggerAble() = default;
    virtual void TriggerEnter(GameObject* triggeredObject) = 0;
    // Every physics step while the character stays inside.
    virtual void TriggerStay(GameObject* triggeredObject) = 0;
    virtual void TriggerExit(GameObject* triggeredObject) = 0;
};
