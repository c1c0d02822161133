#pragma once
// The game server's id of the player, kept in the local preference "md_player_id".
#include <string>

#include "core/Hollin/ClassInfo.h"

class IPlayerIdController {
public:
    virtual ~IPlayerIdController() = default;
    virtual std::string GetPlayerId() const = 0;
    virtual void SetPlayerId(const std::string& value) = 0;
};

class PlayerIdController final : public IPlayerIdController {
public:
    static constexpr const char* m_PlayerIdKey = "md_player_id";

    // The id given in this run, else the stored one (read on every call).
    std::string GetPlayerId() const override;
    // Stored and saved at once.
    void SetPlayerId(const std::string& value) override;

private:
    std::string m_PlayerId;
};

HOLLIN_CLASS(PlayerIdController, .Controller().Implements<IPlayerIdController>());
