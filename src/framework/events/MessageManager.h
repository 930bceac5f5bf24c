// The registries of network messages, one for the host and one for the game logic.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <vector>

namespace spire {

class IMessage {
public:
    virtual ~IMessage() = default;

    // Hooks up the message's handlers.
    virtual void AddMessage() {}
};

class BaseMessageHF : public IMessage {};

template <class Message>
class MessageRegistry {
public:
    // Null is ignored.
    static void InitMessage(std::shared_ptr<Message> message) {
        if (!message)
            return;
        message->AddMessage();
        List::GetInstance().m_MsgList.push_back(std::move(message));
    }

    // The game plays offline, so it has no messages of its own to register.
    static void RegMessages() {}
    static void UnregMessages() { List::GetInstance().m_MsgList.clear(); }

private:
    struct List : Singleton<List> {
        std::vector<std::shared_ptr<Message>> m_MsgList;
    };
};

class MessageManager : public MessageRegistry<IMessage> {
public:
    static void UnregMessages() {
        MessageRegistry::UnregMessages();
        Log::Info("MessageManager UnregMessages");
    }
};

using MessageManagerHF = MessageRegistry<BaseMessageHF>;

} // namespace spire
