/*
 * Turns lists of names into code through X-macros: the preprocessor calls the given X once per
 * row, in row order, so the same row can become a field, a read or an assignment. Colours and
 * non-sprite names pass two arguments, sprites and texts three, and X must take the matching
 * number. The JSON key and the field name are independent: "title_outline_color" is paired with
 * TimerOutlineColor, "icon_main_speedup_name" with IconEventName. Renaming a key therefore breaks
 * existing config data without a compile error, while renaming a field breaks the code that uses
 * it.
 */
#pragma once
// The fields of a pass skin entry, listed once: the config, its reader and the run-time skin
// expand these lists.

// X(json key, field name without m_)
#define BATTLE_PASS_SKIN_COLORS(X) \
    X("back_color", BackColor) \
    X("title_color", TitleColor) \
    X("title_gradient_top_color", TitleGradientTopColor) \
    X("title_gradient_bottom_color", TitleGradientBottomColor) \
    X("title_description_color", TitleDescriptionColor) \
    X("title_description_selected_color", TitleDescriptionSelectedColor) \
    X("title_outline_color", TimerOutlineColor) \
    X("back_color_scroll", BackColorScroll) \
    X("border_color", BorderColor) \
    X("border_line_color", BorderLineColor) \
    X("icon_color", IconColor) \
    X("step_achieved_outline_color", StepAchievedOutlineColor) \
    X("step_unachieved_outline_color", StepUnachievedOutlineColor) \
    X("step_achieved_color", StepAchievedColor) \
    X("step_unachieved_color", StepUnachievedColor) \
    X("top_gradient_top_color", TopGradientTopColor) \
    X("top_gradient_bottom_color", TopGradientBottomColor) \
    X("bottom_gradient_top_color", BottomGradientTopColor) \
    X("bottom_gradient_bottom_color", BottomGradientBottomColor) \
    X("left_gradient_top_color", LeftGradientTopColor) \
    X("left_gradient_bottom_color", LeftGradientBottomColor) \
    X("right_gradient_top_color", RightGradientTopColor) \
    X("right_gradient_bottom_color", RightGradientBottomColor) \
    X("reward_outline_color", RewardOutlineColor) \
    X("reward_shine_color", RewardShineColor) \
    X("reward_premium_outline_color", RewardPremiumOutlineColor) \
    X("reward_premium_shine_color", RewardPremiumShineColor) \
    X("center_to_left_gradient_top_color", CenterLeftGradientTopColor) \
    X("center_to_left_gradient_bottom_color", CenterLeftGradientBottomColor) \
    X("center_to_right_gradient_top_color", CenterRightGradientTopColor) \
    X("center_to_right_gradient_bottom_color", CenterRightGradientBottomColor) \
    X("dash_board_gradient_top_color", DashBoardGradientTopColor) \
    X("dash_board_gradient_bottom_color", DashBoardGradientBottomColor) \
    X("dash_board_outline_color", DashBoardOutlineColor) \
    X("soon_over_outline_color", SoonOverOutlineColor) \
    X("soon_over_gradient_top_color", SoonOverGradientTopColor) \
    X("soon_over_gradient_bottom_color", SoonOverGradientBottomColor) \
    X("soon_over_shadow_gradient_top_color", SoonOverShadowGradientTopColor) \
    X("soon_over_shadow_gradient_bottom_color", SoonOverShadowGradientBottomColor) \
    X("get_reward_shine_color", GetRewardShineColor) \
    X("get_reward_shine_circle_color", GetRewardShineCircleColor) \
    X("end_shine_color", EndShineColor) \
    X("info_subtitle_outline_color", InfoSubtitleOutlineColor) \
    X("info_panel_color", InfoPanelColor) \
    X("info_descriptions_color", InfoDescriptionsColor) \
    X("offer_outline_title_text_color", OfferOutlineTitleTextColor) \
    X("offer_general_color", OfferGeneralColor) \
    X("offer_close_button_color", OfferCloseButtonColor) \
    X("offer_description_fon_color", OfferFonDescriptionColor) \
    X("offer_main_reward_color", OfferMainRewardColor) \
    X("offer_bottom_panel_color", OfferBottomPanelColor) \
    X("offer_gradient_top_color", OfferGradientTopColor) \
    X("offer_gradient_bottom_color", OfferGradientBottomColor) \
    X("offer_back_gradient_top_color", OfferBackGradientTopColor) \
    X("offer_back_gradient_bottom_color", OfferBackGradientBottomColor)

// X(json key, config field without m_, skin field); where the skin takes the sprite from.
#define BATTLE_PASS_SKIN_LABEL_SPRITES(X) \
    X("general_top_sprite_name", GeneralTopSpriteName, GeneralTopSprite) \
    X("back_scroll_pattern_sprite_name", BackScrollPatternSpriteName, BackScrollPatternSprite) \
    X("progress_line_back_sprite_name", ProgressLineBackSpriteName, ProgressLineBackSprite) \
    X("progress_line_fill_sprite_name", ProgressLineFillSpriteName, ProgressLineFillSprite) \
    X("banner_main_1_name", BannerMain1Name, BannerMain1) \
    X("icon_main_speedup_name", IconEventName, IconEvent) \
    X("main_panel_icon_speedup_name", BigIconEventName, BigIconEvent) \
    X("step_collected_name", BackStepCollectedName, BackStepCollected) \
    X("step_uncollected_name", BackStepUncollectedName, BackStepUncollected) \
    X("cell_free_name", CellFreeName, CellFree) \
    X("cell_free_shine_name", CellFreeShineName, CellFreeShine) \
    X("icon_name", IconName, Icon) \
    X("battle_pass_window_free_flag", FreeFlagName, FreeFlagSprite) \
    X("battle_pass_window_premium_flag", PremiumFlagName, PremiumFlagSprite) \
    X("popup_back_name", PopupBackName, PopupBack) \
    X("info_art_1_name", InfoAtr1Name, InfoAtr1) \
    X("info_art_2_name", InfoAtr2Name, InfoAtr2) \
    X("info_art_3_name", InfoAtr3Name, InfoAtr3) \
    X("offer_art_name", OfferArtName, OfferArt) \
    X("offer_pattern_art_name", OfferPatternArtName, OfferPatternArt) \
    X("main_slider_icon", MainIconName, MainIcon) \
    X("start_art_name", StartArtName, StartArt) \
    X("start_header_name", StartHeaderName, StartHeader) \
    X("start_reward_name", StartRewardName, StartReward)

// Rows have the same three arguments as the label sprites, so an X written for one list compiles
// with the other, and the list a row stands in decides which expansion handles it. PopupBackName,
// for instance, is a label row, PopupBackBottomName an atlas row. With X(key, name, field) defined
// as std::string m_##name; the last row becomes std::string m_SubtitleName;. A row added at the
// end needs a backslash on the row before it. A // comment inside the list would swallow the rows
// below, since lines are joined before comments are removed.
#define BATTLE_PASS_SKIN_ATLAS_SPRITES(X) \
    X("title_back_sprite_name", TitleBackSpriteName, TitleBackSprite) \
    X("title_back_shadow_sprite_name", TitleBackShadowSpriteName, TitleBackShadowSprite) \
    X("popup_back_bottom_name", PopupBackBottomName, PopupBackBottom) \
    X("subtitle_name", SubtitleName, Subtitle)

// Names that are not sprites of the skin: the atlas and the two templates. X(json key, config field without m_)
#define BATTLE_PASS_SKIN_OTHER_NAMES(X) \
    X("title_back_atlas_name", TitleBackAtlasName) \
    X("offer_logo_prefab_name", OfferLogoPrefabArtName) \
    X("icon_prefab_name", IconPrefabName)

// X(json key, config field without m_, skin field)
#define BATTLE_PASS_SKIN_TEXTS(X) \
    X("battle_pass_window_header", BattlePassWindowHeaderLocalizeKey, BattlePassWindowHeaderText) \
    X("battle_pass_offer_window_header", BattlePassOfferWindowHeaderLocalizeKey, BattlePassOfferWindowHeaderText) \
    X("battle_pass_window_header_2", BattlePassWindowHeader2LocalizeKey, BattlePassWindowHeader2Text) \
    X("battle_pass_get_premium", BattlePassGetPremiumLocalizeKey, BattlePassGetPremiumText) \
    X("battle_pass_window_upgrade", BattlePassWindowUpgradeLocalizeKey, BattlePassWindowUpgradeText) \
    X("battle_pass_offer_pack_window_header", BattlePassOfferPackWindowHeaderLocalizeKey, BattlePassOfferPackWindowHeaderText) \
    X("battle_pass_offer_offer1_body", BattlePassOfferBodyLocalizeKey, BattlePassOfferBody) \
    X("battle_pass_start_window_description", BattlePassStartWindowDescriptionLocalizeKey, BattlePassStartWindowDescriptionText) \
    X("battle_pass_start_window_reward_description", BattlePassStartWindowRewardDescriptionLocalizeKey, BattlePassStartWindowRewardDescriptionText) \
    X("battle_pass_start_window_reward_start", BattlePassStartWindowRewardStartLocalizeKey, BattlePassStartWindowRewardStartText) \
    X("battle_pass_window_Description", BattlePassWindowDescriptionLocalizeKey, BattlePassWindowDescriptionText) \
    X("battle_pass_window_premium", BattlePassWindowPremiumLocalizeKey, BattlePassWindowPremiumText) \
    X("battle_pass_window_get", BattlePassWindowGetLocalizeKey, BattlePassWindowGetText) \
    X("battle_pass_window_choice", BattlePassWindowChoiceLocalizeKey, BattlePassWindowChoiceText) \
    X("battle_pass_info_window_head_1", BattlePassInfoWindowHead1LocalizeKey, BattlePassInfoWindowHead1Text) \
    X("battle_pass_info_window_body_1", BattlePassInfoWindowBody1LocalizeKey, BattlePassInfoWindowBody1Text) \
    X("battle_pass_info_window_body_1.1", BattlePassInfoWindowBody11LocalizeKey, BattlePassInfoWindowBody11Text) \
    X("battle_pass_info_window_body_1.2", BattlePassInfoWindowBody12LocalizeKey, BattlePassInfoWindowBody12Text) \
    X("battle_pass_info_window_head_2", BattlePassInfoWindowHead2LocalizeKey, BattlePassInfoWindowHead2Text) \
    X("battle_pass_info_window_body_2", BattlePassInfoWindowBody2LocalizeKey, BattlePassInfoWindowBody2Text) \
    X("battle_pass_info_window_body_2.1", BattlePassInfoWindowBody21LocalizeKey, BattlePassInfoWindowBody21Text) \
    X("battle_pass_info_window_body_2.2", BattlePassInfoWindowBody22LocalizeKey, BattlePassInfoWindowBody22Text) \
    X("battle_pass_info_window_head_3", BattlePassInfoWindowHead3LocalizeKey, BattlePassInfoWindowHead3Text) \
    X("battle_pass_info_window_body_3", BattlePassInfoWindowBody3LocalizeKey, BattlePassInfoWindowBody3Text) \
    X("battle_pass_info_window_body_3.1", BattlePassInfoWindowBody31LocalizeKey, BattlePassInfoWindowBody31Text) \
    X("battle_pass_info_window_body_3.2", BattlePassInfoWindowBody32LocalizeKey, BattlePassInfoWindowBody32Text) \
    X("battle_pass_soon_over_window_end", BattlePassSoonOverWindowEndLocalizeKey, BattlePassSoonOverWindowEndText) \
    X("battle_pass_get_reward_window_header", BattlePassGetRewardWindowHeaderLocalizeKey, BattlePassGetRewardWindowHeaderText) \
    X("battle_pass_get_reward_window_descriptions_reward", BattlePassGetRewardWindowDescriptionsRewardLocalizeKey, BattlePassGetRewardWindowDescriptionsRewardText) \
    X("battle_pass_get_reward_window_collect", BattlePassGetRewardWindowCollectLocalizeKey, BattlePassGetRewardWindowCollectText) \
    X("battle_pass_end_window_header", BattlePassEndWindowHeaderLocalizeKey, BattlePassEndWindowHeaderText) \
    X("battle_pass_end_window_top_descriptions", BattlePassEndWindowTopDescriptionsLocalizeKey, BattlePassEndWindowTopDescriptionsText) \
    X("battle_pass_end_window_bottom_descriptions", BattlePassEndWindowBottomDescriptionsLocalizeKey, BattlePassEndWindowBottomDescriptionsText) \
    X("battle_pass_end_window_great", BattlePassEndWindowGreatLocalizeKey, BattlePassEndWindowGreatText) \
    X("battle_pass_notification", BattlePassNotificationLocalizeKey, BattlePassNotificationText)
