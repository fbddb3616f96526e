/*
 * Defines the catalogue of analytics events and passes the id of a triggered one to the installed
 * dispatcher. Both forms of Trigger end in Send, which hands on a null pointer when there are no
 * parameters. The dispatcher is a single shared function that SetDispatch replaces whole.
 */
#include "game-data/events/StatEvent.h"

namespace GameClient {

namespace {
// Built on first use, so a call made during static initialisation still finds a constructed, empty
// function.
StatEvent::Dispatch& Dispatcher() {
    static StatEvent::Dispatch dispatch;
    return dispatch;
}
}  // namespace

const StatEvent StatEvent::用户反馈("用户反馈");
const StatEvent StatEvent::设置入口("设置入口");
const StatEvent StatEvent::设置_背景音乐("设置_背景音乐");
const StatEvent StatEvent::设置_游戏音效("设置_游戏音效");
const StatEvent StatEvent::每日任务("每日任务");
const StatEvent StatEvent::幸运转盘("幸运转盘");
const StatEvent StatEvent::VipClub("VipClub");
// The id differs from the member name here, and the dispatcher receives the id.
const StatEvent StatEvent::金币点击("首页金币点击");
const StatEvent StatEvent::新手礼包("新手礼包");
const StatEvent StatEvent::空投宝箱("空投宝箱");
const StatEvent StatEvent::星星路线图("星星路线图");
const StatEvent StatEvent::等级宝箱("等级宝箱");
const StatEvent StatEvent::邮件("邮件");
const StatEvent StatEvent::商店("商店");
const StatEvent StatEvent::体力界面("体力界面");
const StatEvent StatEvent::背包("背包");
const StatEvent StatEvent::首页激励广告("首页激励广告");
const StatEvent StatEvent::等级("等级");
const StatEvent StatEvent::等级胜负("等级胜负");
const StatEvent StatEvent::结算激励广告点击("结算激励广告点击");
const StatEvent StatEvent::商店商品购买("商店商品购买");
const StatEvent StatEvent::点击跳过("点击跳过特效");
const StatEvent StatEvent::降落伞宝箱领取("降落伞宝箱领取");
const StatEvent StatEvent::移除广告("移除广告");
const StatEvent StatEvent::每种体力药水("每种体力药水");
const StatEvent StatEvent::阶段宝箱按钮("阶段宝箱按钮");
const StatEvent StatEvent::步数不足看广告("步数不足看广告");
const StatEvent StatEvent::每日任务各个任务("每日任务各个任务");
const StatEvent StatEvent::幸运转轮刷新("幸运转轮刷新");

void StatEvent::SetDispatch(Dispatch dispatch) {
    Dispatcher() = std::move(dispatch);
}

void StatEvent::Trigger() const {
    // Null is not the same as an empty list: Trigger with empty Params passes a non-null pointer.
    Send(nullptr);
}
void StatEvent::Trigger(const Params& params) const {
    Send(&params);
}

void StatEvent::Send(const Params* params) const {
    // Without a client host there is nobody to report to; the event is dropped rather than failing.
    if (Dispatcher()) Dispatcher()(_id, params);
}

}  // namespace GameClient
