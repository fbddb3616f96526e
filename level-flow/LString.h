/*
 * Keeps the text keys in one macro list that is expanded twice: the class below turns it into
 * named constants, and AllKeys in LString.cpp turns it into an array in the same order. The list
 * takes a macro as its parameter and applies it to each entry, so a key written once reaches both.
 * Only keys are held here; the texts come in separately, through three static loaders that each
 * name one table. LevelResultUtil.cpp passes some of these keys as plain string literals, so
 * renaming one in the list means changing it there by hand.
 */
#pragma once
// The text keys of the string tables, and their loaders. Each constant holds its own name
// (LString::Level_Need_More_Star is "Level_Need_More_Star"); the texts live in the string tables
// "UIPrefabText", "ClientScriptText" and "PalloText" of each language folder. Keys are spelled exactly as
// the tables key them, irregular spellings included.

#include <array>
#include <string_view>

// Every key once, in the order of the key table; X(name) is applied to each.
#define TESSEL_LSTRING_KEYS(X)                                   \
    /* Account service screens */                                \
    X(PalloPass_Login_Title)                                     \
    X(PalloPass_Login_UserName_UserNameInit)                     \
    X(PalloPass_Login_Password_PasswordInit)                     \
    X(PalloPass_Login_LoginButton_Text)                          \
    X(PalloPass_Login_QuickLoginButton_Text)                     \
    X(PalloPass_Login_FindPasswordButton)                        \
    X(PalloPass_Login_RegisterButton_Text)                       \
    X(PalloPass_Register_Title)                                  \
    X(PalloPass_Register_UserName_UserNameInit)                  \
    X(PalloPass_Register_Password_PasswordInit)                  \
    X(PalloPass_Register_Check_PasswordInit)                     \
    X(PalloPass_Register_UserAgreement)                          \
    X(PalloPass_FindPassword_Tip)                                \
    /* Account service messages */                               \
    X(GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK)                 \
    X(GAMECLIENT_PALLOPASSLOGIN_REQUESTCALLBACK_1)               \
    X(UI_PALLOPASSUI_DOLOGIN)                                    \
    X(UI_PALLOPASSUI_DOLOGIN_1)                                  \
    X(UI_PALLOPASSUI_DOREGISTER)                                 \
    X(UI_PALLOPASSUI_DOREGISTER_1)                               \
    X(UI_PALLOPASSUI_DOREGISTER_2)                               \
    X(UI_PALLOPASSUI_DOREGISTER_3)                               \
    /* Client dialogs */                                         \
    X(PalloAdDialog_Content_BtnReward_Text)                      \
    X(QRCodeDialog_Pos_Tip)                                      \
    /* Tutorial steps; map steps begin with a capital "Level" */ \
    X(Help_Skip)                                                 \
    X(Help_Next)                                                 \
    X(Help_level1Step1)                                          \
    X(Help_level1Step2)                                          \
    X(Help_level1Step3)                                          \
    X(Help_level2Step1)                                          \
    X(Help_level2Step2)                                          \
    X(Help_level2Step3)                                          \
    X(Help_level3Step1)                                          \
    X(Help_level3Step2)                                          \
    X(Help_level3Step3)                                          \
    X(Help_level3Step5)                                          \
    X(Help_level4Step1)                                          \
    X(Help_level4Step2)                                          \
    X(Help_level4Step3)                                          \
    X(Help_level5Step1)                                          \
    X(Help_level5Step2)                                          \
    X(Help_level7Step1)                                          \
    X(Help_level7Step2)                                          \
    X(Help_level10Step1)                                         \
    X(Help_level12Step1)                                         \
    X(Help_level13Step1)                                         \
    X(Help_level13Step2)                                         \
    X(Help_level14Step1)                                         \
    X(Help_level14Step2)                                         \
    X(Help_level15Step1)                                         \
    X(Help_level15Step2)                                         \
    X(Help_level18Step1)                                         \
    X(Help_level18Step2)                                         \
    X(Help_Level20BeginStep1)                                    \
    X(Help_level20Step1)                                         \
    X(Help_Level23BeginStep1)                                    \
    X(Help_level25Step1)                                         \
    X(Help_level31Step1)                                         \
    X(Help_level37Step1)                                         \
    X(Help_level41Step1)                                         \
    X(Help_level81Step1)                                         \
    X(Help_level191Step1)                                        \
    X(Help_level301Step1)                                        \
    X(Help_level341Step1)                                        \
    X(Help_level371Step1)                                        \
    /* Map tips by level */                                      \
    X(MapTipPopup_Title7)                                        \
    X(MapTipPopup_Title13)                                       \
    X(MapTipPopup_Title20)                                       \
    X(MapTipPopup_Title41)                                       \
    X(MapTipPopup_Title61)                                       \
    X(MapTipPopup_Title81)                                       \
    X(MapTipPopup_Title101)                                      \
    X(MapTipPopup_Title141)                                      \
    X(MapTipPopup_Title161)                                      \
    X(MapTipPopup_Title191)                                      \
    X(MapTipPopup_Title341)                                      \
    X(MapTipPopup_Title301)                                      \
    X(MapTipPopup_Title371)                                      \
    X(MapTipPopup_Des7)                                          \
    X(MapTipPopup_Des13)                                         \
    X(MapTipPopup_Des20)                                         \
    X(MapTipPopup_Des41)                                         \
    X(MapTipPopup_Des61)                                         \
    X(MapTipPopup_Des81)                                         \
    X(MapTipPopup_Des101)                                        \
    X(MapTipPopup_Des141)                                        \
    X(MapTipPopup_Des161)                                        \
    X(MapTipPopup_Des191)                                        \
    X(MapTipPopup_Des341)                                        \
    X(MapTipPopup_Des301)                                        \
    X(MapTipPopup_Des371)                                        \
    /* Item names in the bag */                                  \
    X(Bag_Single)                                                \
    X(Bag_Row)                                                   \
    X(Bag_Col)                                                   \
    X(Bag_Rainbow)                                               \
    X(Bag_Oven)                                                  \
    X(Bag_FiveMoves)                                             \
    X(Bag_Begin_Rainbow)                                         \
    X(Bag_Begin_Bomb)                                            \
    X(Bag_Coupon)                                                \
    /* Item names, equal to the reward kinds 0 to 7 */           \
    X(SingleBreaker)                                             \
    X(RowBreaker)                                                \
    X(ColumnBreaker)                                             \
    X(RainbowBreaker)                                            \
    X(OvenBreaker)                                               \
    X(BeginFiveMoves)                                            \
    X(BeginRainbow)                                              \
    X(BeginBombBreaker)                                          \
    /* Price labels */                                           \
    X(Pay_0_99)                                                  \
    X(Pay_4_99)                                                  \
    X(Pay_9_99)                                                  \
    X(Pay_29_99)                                                 \
    X(Pay_49_99)                                                 \
    X(Pay_5_99)                                                  \
    X(Pay_15_99)                                                 \
    /* Settings screen */                                        \
    X(Setting_Language)                                          \
    X(Setting_Music)                                             \
    X(Setting_Sound)                                             \
    X(Setting_Pause)                                             \
    /* Shop, daily tasks and reward labels */                    \
    X(RESUME_PURCHASES)                                          \
    X(RESTORE_ABNORMAL)                                          \
    X(RESTORE_NONE)                                              \
    X(TASK_LETGO)                                                \
    X(TASK_RECEIVED)                                             \
    X(TASK_DONE)                                                 \
    X(TASK_WATCK_VIDEO)                                          \
    X(TASK_USE_PROPS)                                            \
    X(TASK_PASS_LEVELS)                                          \
    X(TASK_RECEK_CHEAST)                                         \
    X(TASK_ONLINE_MINUTE)                                        \
    X(REMOVE_AD)                                                 \
    X(FIVE_TIMES_RECEIVE)                                        \
    X(LEVEL_CHEAST)                                              \
    X(AIRDROP_SUPPLIES)                                          \
    /* Star road */                                              \
    X(StarsPopup_CanGetReward)                                   \
    X(StarsPopup_NeedStar)                                       \
    X(Stars_Title)                                               \
    X(Stars_Locked)                                              \
    X(Stars_UnLocked)                                            \
    X(Stars_UnLocked28)                                          \
    X(Stars_NeedStars)                                           \
    X(Stars_Get)                                                 \
    /* VIP */                                                    \
    X(Vip_Play_Tip)                                              \
    X(Vip_Already)                                               \
    X(VipPopup_BtnTip)                                           \
    X(VipPopup_LongText)                                         \
    X(VipPopup_BtnTip_Android)                                   \
    X(VipPopup_LongText_Android)                                 \
    X(Vip_Ads)                                                   \
    X(Vip_Free_Revival)                                          \
    X(Vip_Free_Coins)                                            \
    X(Vip_Remove)                                                \
    X(Vip_Daily_Bonus)                                           \
    /* Level screens */                                          \
    X(Level_Need_More_Star)                                      \
    X(Level_Booster_Unlock)                                      \
    X(Level_LvUnlock)                                            \
    X(Booster_FiveMoves)                                         \
    X(Booster_Rainbow)                                           \
    X(Booster_Bomb)                                              \
    X(ActionPoint_NotEnough)                                     \
    X(Gold_Not_Enough)                                           \
    X(GetCoin)                                                   \
    X(Play_Moves)                                                \
    X(Level_Target)                                              \
    X(WinPop_NextBtn)                                            \
    X(LosePop_TryBtn)                                            \
    /* Rewards, adverts and energy */                            \
    X(DailyReward_Vip_Tip)                                       \
    X(DailyReward_Already_Sign)                                  \
    X(DailyReward_DoubleBonus)                                   \
    X(DailyRewardsPopup_Tip)                                     \
    X(DailyTask_Complete)                                        \
    X(DailyTaskPopup_Tip)                                        \
    X(Watch_Ad_Complete)                                         \
    X(Watch_Ad_Not_Complete)                                     \
    X(WatchAd_NoVideo)                                           \
    X(WatchAdPopup_Tiltle)                                       \
    X(Ad_IsComing)                                               \
    X(Ad_DoubleReward)                                           \
    X(Lucky_No_Coupon)                                           \
    X(Lucky_Box_Already_Open)                                    \
    X(Lucky_Box_Reward)                                          \
    X(LuckySpinPopup_Free)                                       \
    X(LuckySpinPopup_GetMoreTick)                                \
    X(LuckySpinPopup_ROLL)                                       \
    X(StartPack_Times_Tip)                                       \
    X(StartPack_Watch_Tip)                                       \
    X(Action_Point)                                              \
    X(Free_AP)                                                   \
    X(Infinite_AP)                                               \
    X(Growth_Time)                                               \
    /* Other popups */                                           \
    X(CdkPopup_Enter_Something)                                  \
    X(CdKey_Placeholder)                                         \
    X(CdKey_Tip)                                                 \
    X(Language_Other_Choose)                                     \
    X(Language_RestartGame)                                      \
    X(Purchase_Fail)                                             \
    X(Purchase_Success)                                          \
    X(MailPopup_Nothing)                                         \
    X(NeedStarPopup_full_tip)                                    \
    X(PackagePopup_Nothing_Tip)                                  \
    X(PausePopup_Exit)                                           \
    X(ShopPopupMap_CheckMore)

// Adding or removing a key means changing the array length 201 here and in LString.cpp. With 202
// entries and the old length the array does not compile; with 200 it compiles and ends in an empty
// view. A key becomes both an identifier and a string, so it must be a valid C++ name, and a key
// entered twice fails as a redeclared member. Notes inside the list have to use the block form: a
// line comment would run on through the trailing backslash and swallow the entries after it. The
// last entry carries no backslash, so a key added behind it must move that ending.
class LString {
public:
// X(Pay_0_99) becomes a constant named Pay_0_99 that points to "Pay_0_99". The semicolon sits in
// the macro because the list has no separators. Static constexpr members are implicitly inline, so
// they need no definition in a .cpp file. The string is made from the key as spelled, but the
// identifier is open to macro expansion: a macro called REMOVE_AD in an earlier header would
// change the constant's name and leave its string alone. These are plain pointers, so compare
// their contents, as std::string_view does, and not their addresses.
#define TESSEL_LSTRING_CONSTANT(name) static constexpr const char* name = #name;
    // All the constants are declared by this one line, so a compile error caused by a single key
    // may be reported here instead of at its entry. Code that writes LString::GetCoin has the
    // spelling checked by the compiler, while the literal "GetCoin" is not checked. The helper
    // macro is dropped right afterwards, but TESSEL_LSTRING_KEYS has to stay defined, since
    // LString.cpp expands it after including this header.
    TESSEL_LSTRING_KEYS(TESSEL_LSTRING_CONSTANT)
#undef TESSEL_LSTRING_CONSTANT

    /// Every key, in table order.
    static const std::array<std::string_view, 201>& AllKeys();

    /// Adds the table "UIPrefabText" (screen layouts) of the current language.
    static void Load_UIPrefabText();
    /// Adds the table "ClientScriptText" (texts set by code).
    static void Load_ClientScriptText();
    /// Adds the table "PalloText" (the account service's screens); the boot does not load it.
    static void Load_PalloText();
};
