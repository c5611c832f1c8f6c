#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"

class ConnectData;
class TimerManager;

// Every store key and shared constant of the game, plus the calendar-day test used by the daily systems.
// Keys built from a prefix and a number (booster, hero, level ...) are made with Key(prefix, n).
class UtilsLocal final {
public:
    using KeyName = std::string_view;

    // Level numbering: a normal level's number is its build index - 2, a challenge level's is index - 224.
    static constexpr int LevelIgnored = 2;
    static constexpr int LevelChallengeIgnored = 224;
    // The player-placed checkpoint exists from the level after this one.
    static constexpr int LevelTutCheckpoint = 21;
    static constexpr char WordSeparate = '|';
    static constexpr char LineSeparate = '#';

    // Scene names.
    static constexpr KeyName SCENE_MENU = "Menu";
    static constexpr KeyName SCENE_LOADING = "LoadingScreenCustom";
    static constexpr KeyName SCENE_WORLD_MAP = "WorldMap";
    static constexpr KeyName SCENE_LEVEL = "Level ";                     // + n, normal level n
    static constexpr KeyName SCENE_LEVEL_CHALLENGE = "LevelChallenge ";  // + n
    static constexpr KeyName SCENE_LEVEL_ARENA = "Level";                // + 1 ... 7, no blank
    static constexpr KeyName SCENE_CHALLENGE_MODE = "Challgenen Mode";
    static constexpr KeyName SCENE_BOSS_CHALLENGE = "BossChallenge";
    static constexpr KeyName SCENE_MENU_PVP = "MenuPVP";

    // Profile and player data.
    static constexpr KeyName SAVEDPLAYERDATA = "SAVEDPLAYERDATA";
    static constexpr KeyName HERO_DATA_SAVE = "HERODATASAVE";
    static constexpr KeyName TBL_HERO_USE = "TblHeroUserSave";
    static constexpr KeyName HERO_SELECT = "HeroSelect";
    static constexpr KeyName SUM_COINS = "SumCoins";
    static constexpr KeyName STAR = "NumStar";
    static constexpr KeyName LEVELLAST = "LevelLast";
    static constexpr KeyName COIN_ARENA = "NumGoldArena";
    static constexpr KeyName POINT_ARENA = "NumPointArena";
    static constexpr KeyName TICKET_ARENA = "NumTicketArena";
    static constexpr KeyName BOOSTER = "NumBooster";  // + 1 ... 9
    static constexpr KeyName BOOSTER1 = "NumBooster1";
    static constexpr KeyName BOOSTER2 = "NumBooster2";
    static constexpr KeyName BOOSTER3 = "NumBooster3";
    static constexpr KeyName BOOSTER4 = "NumBooster4";
    static constexpr KeyName BOOSTER5 = "NumBooster5";
    static constexpr KeyName BOOSTER6 = "NumBooster6";
    static constexpr KeyName BOOSTER7 = "NumBooster7";
    static constexpr KeyName BOOSTER8 = "NumBooster8";
    static constexpr KeyName BOOSTER9 = "NumBooster9";
    static constexpr KeyName MATERIAL_UPDATE = "MaterialUpdate";
    static constexpr KeyName SEASON_RANK_PLAY = "SeasonRankPlay";
    static constexpr KeyName SEASON_RANK_CURRENT = "SeasonRankCurrent";
    static constexpr KeyName MY_RANKING = "MyRanking";
    static constexpr KeyName IS_UPDATE_RANK = "UpdateRanking";
    static constexpr KeyName IS_CLAIM_RANKING = "isClaimRanking";
    static constexpr KeyName FreeRoudSpin = "FreeDoundSpin";
    static constexpr KeyName RankIdLocal = "RankIdLocal";
    static constexpr KeyName USERNAME_ARENA = "UserNameArena";
    static constexpr KeyName SAVE_AVATAR_DEFAULT = "SaveAvatarDefault";
    static constexpr KeyName UNLOCK_BOOSTER_UNIQUE = "UnlockBoosterUnique";
    static constexpr KeyName HERO_UNLOCK = "PlayerUnlocked";  // + 1 ... 8, older version only
    static constexpr KeyName UPDATE_HERO_ONCE_TIME = "UpdateHeroOnceTime";
    static constexpr KeyName PLAY_GAME_FIRST_TIME = "PLAY_GAME_FIRST_TIME";

    // Damaged saves are kept here, untouched, so that no progress is lost to a text that does not read.
    static constexpr KeyName SAVEDPLAYERDATA_DAMAGED = "SAVEDPLAYERDATA_DAMAGED";
    static constexpr KeyName HERO_DATA_SAVE_DAMAGED = "HERODATASAVE_DAMAGED";
    static constexpr KeyName TBL_HERO_USE_DAMAGED = "TblHeroUserSave_DAMAGED";

    // Level play and modes.
    static constexpr KeyName NUMBER_TIME_SHOW = "NumberTimeShow";
    static constexpr KeyName LEVELLASTCHALLENGE = "LevelLastChallenge";
    static constexpr KeyName BEST_TIME = "BestTime";  // + scene name
    static constexpr KeyName LevelBossChallenge = "LevelBossChallenge";
    static constexpr KeyName TicketChallenge = "TicketChallenge";
    static constexpr KeyName SET_TICKET_CHALLENGE = "SetTicketChallenge";
    static constexpr KeyName DATE_TIME_CHALLENGE = "DateTimeChallenge";
    static constexpr KeyName SET_TICKET_ARENA = "SetTicketArena";
    static constexpr KeyName DATE_TIME_TICKET_ARENA = "DateTimeTicketArena";
    static constexpr KeyName BUY_HERO_ARENA = "BuyHeroArena";  // + hero id
    static constexpr KeyName LEVELSELECT = "LevelSelect";
    static constexpr KeyName STAR_LEVEL = "StarLevel";  // + level number

    // Daily systems.
    static constexpr KeyName TimeSpin = "TimeSpin";
    static constexpr KeyName DATE_SAVE_SPIN = "DateSaveSpin";
    static constexpr KeyName TIME_SAVE_SPIN = "TimeSaveSpin";
    static constexpr KeyName TimeDailyReward = "TimeDailyReward";
    static constexpr KeyName NAME_MISSION = "NameMission";                   // + slot
    static constexpr KeyName NUM_MISSION = "NumMission";                     // + slot
    static constexpr KeyName TIME_COMPLETE_MISSION = "TimeCompleteMission";  // + slot
    static constexpr KeyName TIME_COMPLETE_MAIN = "TimeCompleteMain";
    static constexpr KeyName TIME_SAVE_MISSION = "TimeSaveMission";

    // Boosters and shop.
    static constexpr KeyName BOOSTER_CLICK = "BoosterClick";
    static constexpr KeyName UNLOCK_BOOSTER10 = "UnlockBooster10";  // + booster id
    static constexpr KeyName BUY_DONE = "BuyDone";
    static constexpr KeyName DAY_REIVE_GOLD = "DayReiveGold";
    static constexpr KeyName DATE_TIME_RECEIVE = "DateTimeReceive";
    static constexpr KeyName BUY_DONE_ARENA_TICKET = "BuyDoneArenaTicket";
    static constexpr KeyName DAY_REIVE_GOLD_ARENA_TICKET = "DayReiveGoldArenaTicket";
    static constexpr KeyName DATE_TIME_RECEIVE_ARENA_TICKET = "DateTimeReceiveArenaTicket";

    // Copies of the remote configuration, stored under the remote names.
    static constexpr KeyName Banner = "Banner";
    static constexpr KeyName LevelBanner = "LevelBanner";
    static constexpr KeyName LevelPopup = "LevelPopup";
    static constexpr KeyName CheckPointAds = "CheckPointAds";
    static constexpr KeyName TimeInterval = "TimeInterval";
    static constexpr KeyName PlayerHPBase = "PlayerHPBase";
    static constexpr KeyName PlayerHPUp = "PlayerHPUp";

    // Downloaded content versions.
    static constexpr KeyName VERSION = "Version";
    static constexpr KeyName VERSION_MAIN_BUNDLE_SERVER = "VersionMainBundleServer";

    // Tutorial-done flags.
    static constexpr KeyName TUT_WELCOME = "TUT_WELCOME";
    static constexpr KeyName TUT_POTION = "TUT_POTION";
    static constexpr KeyName TUT_SHIELD = "TUT_SHIELD";
    static constexpr KeyName TUT_SELECLT_LEVEL = "TUT_SELECLT_LEVEL";
    static constexpr KeyName TUT_UPGRADE = "TUT_UPGRADE";
    static constexpr KeyName TUT_HP = "TUT_HP";
    static constexpr KeyName TUT_CHALLENGE_DONE = "TutChallengeDone";

    // Settings. The audio manager's switches and the settings dialog's switches are different keys.
    static constexpr KeyName SOUND = "Sound";
    static constexpr KeyName MUSIC = "Music";
    static constexpr KeyName SETTING_SOUND = "SOUND";
    static constexpr KeyName SETTING_MUSIC = "MUSIC";
    static constexpr KeyName ControlMode = "ControlMode";
    static constexpr KeyName SCREEN_SHAKE_OFF = "ScreenShakeOff";  // 1 = the level camera does not shake
    static constexpr KeyName SAVE_RATE = "SaveRate";
    static constexpr KeyName SAVE_TIME_LATER = "SaveTimeLater";
    static constexpr KeyName MESSAGES_NOTIF_LOCAL = "MessagesNotifLocal";

    // Text settings written by the server-data loader.
    static constexpr KeyName LINK_STORE = "LinkStore";
    static constexpr KeyName LINK_SOCIAL = "LinkSocial";
    static constexpr KeyName FORCE_UPDATE = "ForceUpdate";
    static constexpr KeyName GOLD_BUY_HP = "GoldBuyHP";
    static constexpr KeyName PERCENT_REVIVE_HP = "PercentReviveHP";
    static constexpr KeyName MESSAGES_NOTIF = "MessagesNotif";
    static constexpr KeyName MESSAGES_CONTENT_NOTIF = "MessagesContentNotif";
    static constexpr KeyName LEVEL_UNLOCK_CHALLENGE = "LevelUnlockChallenge";
    static constexpr KeyName TIME_CANCEL_MATCHING = "TimeCancelMatching";

    // Loading-screen tips, in the order they are drawn from.
    static constexpr std::array<std::string_view, 8> Tips = {
        "Using golds or watch free video to revive",
        "From Level 21, you can use the flag button to mark a checkpoint",
        "Defeat bosses to earn lots of gold",
        "Earn stars to unlock the next area",
        "Follow Quorrel on our social page for new levels, events and news first",
        "You can only revive 3 times in a level",
        "Watch out for hidden spikes on the ground!",
        "You can use gold to skip the boss level",
    };

    static constexpr qe::Color GetColorLock() { return qe::Color::FromBytes(146, 105, 31, 255); }
    static constexpr qe::Color GetColorUnlock() { return qe::Color::FromBytes(255, 164, 0, 255); }
    static constexpr qe::Color GetColorButtonLock() { return qe::Color::FromBytes(150, 150, 150, 255); }

    // prefix + decimal number, e.g. Key(BOOSTER, 3) == "NumBooster3".
    static std::string Key(std::string_view prefix, int n);
    static std::string Key(std::string_view prefix, std::string_view suffix);

    // True, storing now under key, when key is empty or its stored calendar day is over; false otherwise.
    static bool IsNewDay(std::string_view key);

    // Set by ConnectData and TimerManager when they are created.
    static inline qe::Ref<ConnectData> Cn;
    static inline qe::Ref<TimerManager> Timer;
};
