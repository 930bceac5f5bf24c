// Objects that are lent by a pool of their class and given back to it.
#pragma once

#include "net/pools/ConcurrentQueue.h"

#include <any>

namespace spire {

// One that is never given back is simply freed with its last holder.
class PooledClassObject : public std::enable_shared_from_this<PooledClassObject> {
public:
    PooledClassObject() = default;
    PooledClassObject(const PooledClassObject&) = delete;
    PooledClassObject& operator=(const PooledClassObject&) = delete;
    virtual ~PooledClassObject() = default;

    // Runs each time the pool hands the object out.
    virtual void New(const std::any&) {}
    // Gives the object back to its pool.
    virtual void DestroyClass() {}
    // Runs just before the object is put back.
    virtual void Delete() {}

    // Whether it lies in its pool.
    bool IsDelete() const { return m_bDelete; }
    void SetDelete(bool deleted) { m_bDelete = deleted; }

private:
    template <class>
    friend class PooledClassManager;

    bool m_bDelete = false;
    bool m_bPoolNew = false;
};

// The pool of one class, for the whole process. Any thread may use it; each object has one owner at a time.
template <class T>
class PooledClassManager {
public:
    static std::shared_ptr<T> CreateClass(const std::any& param = {}) {
        std::shared_ptr<T> object = s_Idle.Pop();
        if (!object) {
            object = std::make_shared<T>();
            object->m_bPoolNew = true;
        }
        object->New(param);
        object->m_bDelete = false;
        return object;
    }

    // Ignores null, an object that no pool made, and one that is in the pool already.
    static void DeleteClass(T* object) {
        if (!object || !object->m_bPoolNew || object->m_bDelete)
            return;
        object->Delete();
        object->m_bDelete = true;
        s_Idle.Push(std::static_pointer_cast<T>(object->shared_from_this()));
    }

private:
    static inline ConcurrentQueue<T> s_Idle;
};

// Ties T to its pool: `class Thing : public Pooled<Thing>`.
template <class T, class Base = PooledClassObject>
class Pooled : public Base {
public:
    static std::shared_ptr<T> CreateClass() { return PooledClassManager<T>::CreateClass(); }
    void DestroyClass() override { PooledClassManager<T>::DeleteClass(static_cast<T*>(this)); }
};

// The game-logic layer is built together with the host, so its twins are the same types.
using PooledClassObjectHF = PooledClassObject;
template <class T>
using PooledClassManagerHF = PooledClassManager<T>;

} // namespace spire
