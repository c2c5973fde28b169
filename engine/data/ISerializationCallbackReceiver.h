#pragma once
// Data that keeps a run-time form beside its stored form. Whatever stores it calls
// OnBeforeSerialize before writing it and OnAfterDeserialize after reading it back.

class ISerializationCallbackReceiver {
public:
    virtual ~ISerializationCallbackReceiver() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};
