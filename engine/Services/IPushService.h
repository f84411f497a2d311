#pragma once

#include "engine/Core/Stream.h"
#include "engine/Services/IHostedService.h"

#include <string>

namespace Engine {

struct PushMessage {
    std::string from;
};

/// Messages sent to this device. The permission to show them belongs to INotificationService.
class IPushService : public IHostedService {
public:
    /// The registration token is a secret: never log it.
    virtual Stream<std::string> onTokenReceived() = 0;
    virtual Stream<PushMessage> onMessageReceived() = 0;
};

} // namespace Engine
