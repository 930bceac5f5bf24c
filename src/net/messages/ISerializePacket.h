// The body of a frame, and the one rule by which every body is reset, written and read.
#pragma once

#include "net/codec/WfPacket.h"

#include <tuple>

namespace spire {

// On its own it is the empty body of a header-only frame.
class ISerializePacket : public PooledClassObject {
public:
    virtual void Serialize(WfPacket&) {}
    virtual void DeSerialize(WfPacket&) {}

    // A frame of this body, ready but for its length field. Null, after an error line, when the body is too large.
    std::shared_ptr<WfPacket> ToFrame(int32_t msgType);
};

using ISerializePacketHF = ISerializePacket;

// A body lists its fields once, in wire order: `auto Fields() { return std::tie(m_account, m_pwd); }`.
template <class Body>
class PacketBody : public Pooled<Body, ISerializePacket> {
public:
    void New(const std::any&) override {
        ForEachField([]<class T>(T& field) { field = T(); });
    }
    void Serialize(WfPacket& w) override {
        ForEachField([&](const auto& field) { w.Write(field); });
    }
    void DeSerialize(WfPacket& r) override {
        ForEachField([&]<class T>(T& field) { field = r.Read<T>(); });
    }

private:
    template <class Visit>
    void ForEachField(Visit visit) {
        std::apply([&](auto&... fields) { (visit(fields), ...); }, static_cast<Body*>(this)->Fields());
    }
};

} // namespace spire
