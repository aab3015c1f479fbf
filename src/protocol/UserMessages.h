/*
 * Signs a player in or creates one, and delivers the player's record, currencies and VIP level.
 * The layouts are fixed in size, with gaps and unused array entries sent in full, so resizing one
 * field shifts those behind it. Enums are decoded by a plain cast, so a value without a name can
 * arrive and code that switches on one needs a fallback.
 */
#pragma once

#include "protocol/Message.h"

// The messages about the login, the player's own record and purchases.
namespace qiv {

enum class LoginResult : std::uint8_t { Ok = 0, Refused = 1, NoCharacter = 2 };
enum class VipChange : std::uint8_t { None = 0, Up = 1, Down = 2 };

struct Protocol_UserBasicInfo {
    std::int64_t userCode = 0;
    std::string nickname{};
    std::array<std::uint8_t, 20> channelLevels{};
    std::int32_t copperBoughtToday = 0;
    std::int32_t energyBoughtToday = 0;

    void fields(auto& wire) {
        wire(userCode, field::cutName(nickname), channelLevels, copperBoughtToday, energyBoughtToday);
    }
};

struct Protocol_TutorialTask {
    std::int32_t taskId = 0;  ///< Above 0 when the record is in use.
    std::uint8_t state = 0;   ///< 1 accepted, 2 finished.

    void fields(auto& wire) { wire(taskId, state); }
};

struct LoginRequest {
    static constexpr MessageId kId = MessageId::LoginClient;
    std::string account{};
    std::int32_t serverId = 0;
    std::array<std::int32_t, 2> constants{1, 1};  ///< The server expects exactly these.

    void fields(auto& wire) {
        // The gaps are part of the layout: the account fills bytes 0 to 33, `serverId` starts at
        // 72, the constants at 76 and 80, and the last gap brings the message to 122 bytes. At
        // most 32 bytes of the account are sent as text.
        wire(field::text(account, 34), field::unused(38), serverId, constants, field::unused(38));
    }
};

struct LoginReply {
    static constexpr MessageId kId = MessageId::LoginClient;
    LoginResult result{};
    std::int32_t serverTime = 0;

    void fields(auto& wire) { wire(result, serverTime); }
};

struct CreateUserRequest {
    static constexpr MessageId kId = MessageId::CreateUser;
    std::string nickname{};
    std::uint8_t job = 0;  ///< 1 to 3.
    bool sex = false;

    // A nickname beyond 20 bytes is cut silently on writing, so its length should be checked
    // before the request is built.
    void fields(auto& wire) { wire(field::name(nickname), job, sex); }
};

/// 1: the name is taken; any other failure: it is invalid.
using CreateUserReply = ResultMessage<MessageId::CreateUser>;

struct UserBasicInfoPush {
    static constexpr MessageId kId = MessageId::UserBasicInfo;
    Protocol_UserBasicInfo info{};
    std::array<Protocol_TutorialTask, 40> tutorialTasks{};

    // The record's 58 bytes and 40 tasks of 5 bytes make 258. The tasks have no count, so whoever
    // walks them must pass over entries whose `taskId` is not above 0.
    void fields(auto& wire) { wire(info, tutorialTasks); }
};

struct CurrencyUpdatePush {
    static constexpr MessageId kId = MessageId::CurrencyUpdate;
    std::uint8_t group = 0;
    // The index is the value of `MoneyType`, so prestige is `currencies[3]`. The enum and this
    // array must keep the same order.
    std::array<std::int32_t, 5> currencies{};  ///< Energy, copper, spirit stones, prestige, meridian currency.
    std::int32_t extraEnergy = 0;

    void fields(auto& wire) { wire(group, currencies, extraEnergy); }
};

using GetPayRequest = EmptyMessage<MessageId::VipUpdate>;

struct VipUpdateReply {
    static constexpr MessageId kId = MessageId::VipUpdate;
    std::uint8_t vipLevel = 0;
    std::int32_t vipPoints = 0;
    VipChange change{};

    void fields(auto& wire) { wire(vipLevel, vipPoints, change); }
};

struct BuyCopperRequest {
    static constexpr MessageId kId = MessageId::BuyCopper;
    std::int32_t count = 0;

    void fields(auto& wire) { wire(count); }
};

struct BuyCopperReply {
    static constexpr MessageId kId = MessageId::BuyCopper;
    std::uint8_t result = 0;
    std::int32_t boughtToday = 0;

    void fields(auto& wire) { wire(result, boughtToday); }
};

struct BuyEnergyRequest {
    static constexpr MessageId kId = MessageId::BuyEnergy;
    std::int32_t count = 0;

    void fields(auto& wire) { wire(count); }
};

struct BuyEnergyReply {
    static constexpr MessageId kId = MessageId::BuyEnergy;
    std::uint8_t result = 0;
    std::int32_t boughtToday = 0;

    void fields(auto& wire) { wire(result, boughtToday); }
};

}  // namespace qiv
