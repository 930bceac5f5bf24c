// References to scene objects and components that read as null once their target is destroyed. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace spire {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0; // 0 names nothing

    friend bool operator==(ObjectId, ObjectId) = default;
};

// The base of whatever a `Handle` can point to.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_Id; }
    static bool IsAlive(ObjectId id) { return id.generation != 0 && s_Generations[id.slot] == id.generation; }
    // Scene objects and components made and not yet destroyed, those that loaded templates hold included.
    static size_t LiveCount() { return s_Generations.size() - s_FreeSlots.size(); }

protected:
    Object();

    // Turns every handle to this object null, ahead of the freeing of its memory.
    void Retire();

private:
    static inline std::vector<uint32_t> s_Generations;
    static inline std::vector<uint32_t> s_FreeSlots;

    ObjectId m_Id;
};

[[noreturn]] void PanicOnNullHandle();

// Keep handles in fields and callbacks; pass plain pointers and references within a frame, where they cannot dangle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Object(object), m_Id(object ? object->Id() : ObjectId()) {}

    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return Object::IsAlive(m_Id) ? m_Object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!Object::IsAlive(m_Id))
            PanicOnNullHandle();
        return *m_Object;
    }

private:
    T* m_Object = nullptr;
    ObjectId m_Id;
};

} // namespace spire
