/*
 * Keeps the main and battle connections, the dispatcher and the byte pool in statics, and forwards
 * each request to the connection it concerns. Set-up has an order: `Init` makes the dispatcher,
 * `StartNetwork` or `StartFightNetwork` makes a connection, and `InitTcpNet` or `InitTcpFightNet`
 * then joins the two. From then on `Update` drives both connections, the main one first. Message
 * bodies are turned into frames by `ToFrame` before they are sent or handed to local handlers.
 */
#include "net/NetworkManager.h"

#include "engine/core/Statics.h"
#include "framework/events/RenderEvent.h"

namespace spire {
namespace {

constexpr int kArraysPerBucket = 50;

std::shared_ptr<BytePool> s_ArrayPool = BytePool::System();
std::shared_ptr<PacketHandlerManager> s_PacketHandlerManager;
std::shared_ptr<Net> s_TcpNet;
std::shared_ptr<Net> s_TcpFightNet;

// The public flag is reset along with the statics, because the next `Init` reads it to choose the
// pool.
const ResetAfterRun s_Reset([] {
    s_TcpNet = nullptr;
    s_TcpFightNet = nullptr;
    s_PacketHandlerManager = nullptr;
    s_ArrayPool = BytePool::System();
    NetworkManager::m_bUseBytePool = true;
});

// Calls a method of the connection if it exists. A copy holds it meanwhile, because a handler may destroy the stack.
template <class Method, class... Arguments>
auto Call(std::shared_ptr<Net> net, // NOLINT(performance-unnecessary-value-param)
          Method method, Arguments&&... arguments) {
    using Answer = std::decay_t<std::invoke_result_t<Method, Net&, Arguments...>>;
    // Without a connection the result is value-initialised: a bool gives false, a port 0, an
    // address an empty string.
    return net ? std::invoke(method, *net, std::forward<Arguments>(arguments)...) : Answer();
}

// Does nothing when either the dispatcher or the connection is missing. The bound function shares
// ownership of the dispatcher, so one bound before a second `Init` still points to the earlier
// dispatcher.
void Wire(const std::shared_ptr<Net>& net, void (PacketHandlerManager::*process)(WfPacket&)) {
    if (s_PacketHandlerManager)
        Call(net, &Net::Init, std::bind_front(process, s_PacketHandlerManager));
}

// With no connection to take the frame, it goes back to its pool here.
void Send(const std::shared_ptr<Net>& net, WfPacket& frame) {
    if (net)
        net->SendPacket(frame);
    else
        frame.DestroyClass();
}

} // namespace

void NetworkManager::Init() {
    // The flag counts only at this moment: changing it later leaves the current pool in place
    // until the next `Init`.
    s_ArrayPool = m_bUseBytePool ? BytePool::Create(BufferData::kCapacity, kArraysPerBucket) : BytePool::System();
    s_PacketHandlerManager = std::make_shared<PacketHandlerManager>();
}

void NetworkManager::StartNetwork() {
    s_TcpNet = std::make_shared<Net>();
}

void NetworkManager::StartFightNetwork() {
    s_TcpFightNet = std::make_shared<Net>();
}

void NetworkManager::Update() {
    TestNetStateChange();
    // The static is read afresh, so if a handler of the state change dropped the connection, this
    // does nothing.
    Call(s_TcpNet, &Net::Update);
    TestFightNetStateChange();
    Call(s_TcpFightNet, &Net::Update);
}

void NetworkManager::TestNetStateChange() {
    if (Call(s_TcpNet, &Net::PopStateChanged))
        RenderEvent::GetInstance().OnNetStateChanged(s_TcpNet->GetConnectState());
}

void NetworkManager::TestFightNetStateChange() {
    if (Call(s_TcpFightNet, &Net::PopStateChanged))
        RenderEvent::GetInstance().OnFightNetStateChanged(s_TcpFightNet->GetConnectState());
}

void NetworkManager::Destroy() {
    // The move empties the static before `Net::Destroy` runs, so anything called from there
    // already finds no connection, and a second `Destroy` has no effect.
    Call(std::move(s_TcpNet), &Net::Destroy);
    Call(std::move(s_TcpFightNet), &Net::Destroy);
}

void NetworkManager::InitTcpNet() {
    Wire(s_TcpNet, &PacketHandlerManager::ProcessPacket);
}

void NetworkManager::InitTcpFightNet() {
    Wire(s_TcpFightNet, &PacketHandlerManager::ProcessFightPacket);
}

void NetworkManager::ConnectTcpNet(const std::optional<std::string>& ip, int port) {
    Call(s_TcpNet, &Net::Connect, ip, port);
}

void NetworkManager::ConnectTcpFightNet(const std::optional<std::string>& ip, int port) {
    Call(s_TcpFightNet, &Net::Connect, ip, port);
}

void NetworkManager::Shutdown() {
    Call(s_TcpNet, &Net::Shutdown);
}

void NetworkManager::ShutdownFight() {
    Call(s_TcpFightNet, &Net::Shutdown);
}

void NetworkManager::SendPacket(WfPacket& pak) {
    Send(s_TcpNet, pak);
}

void NetworkManager::SendFightPacket(WfPacket& pak) {
    Send(s_TcpFightNet, pak);
}

void NetworkManager::SendPacket(ISerializePacket& msg, int32_t msgType) {
    // A null frame means there is nothing to send, and the call ends quietly.
    if (const auto frame = msg.ToFrame(msgType))
        SendPacket(*frame);
}

void NetworkManager::SendFightPacket(ISerializePacket& msg, int32_t msgType) {
    if (const auto frame = msg.ToFrame(msgType))
        SendFightPacket(*frame);
}

void NetworkManager::SendPacketToMe(ISerializePacket& msg, int32_t msgType) {
    // This copy keeps the dispatcher alive while its handlers run, even if one of them calls
    // `Init` and replaces it.
    const auto dispatcher = s_PacketHandlerManager;
    if (const auto frame = dispatcher ? msg.ToFrame(msgType) : nullptr) {
        dispatcher->ProcessPacket(*frame);
        frame->DestroyClass();
    }
}

bool NetworkManager::IsNetRun() {
    return Call(s_TcpNet, &Net::IsNetRun);
}

bool NetworkManager::IsFightNetRun() {
    return Call(s_TcpFightNet, &Net::IsNetRun);
}

bool NetworkManager::IsConnectState(int state) {
    // With no connection this is false for every state, so a false answer does not prove that a
    // connection exists in some other state.
    return Call(s_TcpNet, &Net::isConnectState, state);
}

bool NetworkManager::IsConnectFightState(int state) {
    return Call(s_TcpFightNet, &Net::isConnectState, state);
}

std::string NetworkManager::GetServerIP() {
    return Call(s_TcpNet, &Net::GetServerIP);
}

int NetworkManager::GetServerPort() {
    return Call(s_TcpNet, &Net::GetServerPort);
}

bool NetworkManager::GetEnableDebug() {
    return Call(s_TcpNet, &Net::GetEnableDebug);
}

void NetworkManager::SetEnableDebug(bool debug) {
    Call(s_TcpNet, &Net::SetEnableDebug, debug);
}

bool NetworkManager::PopHeart() {
    return Call(s_TcpNet, &Net::PopHeart);
}

const std::shared_ptr<BytePool>& NetworkManager::GetBytePool() {
    return s_ArrayPool;
}

PacketHandlerManager* NetworkManager::GetPacketHandlerManager() {
    // A borrowed pointer: the next `Init` replaces the dispatcher, so fetch it again instead of
    // storing it.
    return s_PacketHandlerManager.get();
}

void NetworkManagerHF::SendPacket(int32_t msgType) {
    ISerializePacketHF empty;
    SendPacket(empty, msgType);
}

void NetworkManagerHF::SendPacketToMe(ISerializePacketHF& msg, int32_t msgType) {
    if (const auto frame = msg.ToFrame(msgType)) {
        int16_t length = 0;
        // Moves the read position past the 8 header bytes, so the handler starts at the body. It
        // also overwrites `msgType` with the type stored in the frame.
        frame->ReadHeader(msgType, length);
        PacketHandlerManagerHF::ProcessPacket(msgType, length, *frame);
        frame->DestroyClass();
    }
}

} // namespace spire
