#pragma once
// A named analytics event. Trigger hands the id and the parameters to the dispatcher that the client's
// analytics module installs (RegisterClientTypes); with none installed (no client host) the event is
// dropped. Parameters keep their order; values other than text and numbers travel as their text form.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game-data/data/GameEnums.h"

namespace GameClient {

/// One parameter value as the host accepts it: a text, a number, or something else already turned into
/// its text ("True"/"False" for a bool, the member name for an enum value).
class StatValue {
public:
    enum class Kind { Text, Number, Other };

    StatValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}      // NOLINT
    StatValue(const char* text) : StatValue(std::string(text ? text : "")) {}       // NOLINT
    StatValue(bool value) : kind_(Kind::Other), text_(value ? "True" : "False") {}  // NOLINT
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) StatValue(T number)
        : kind_(Kind::Number), number_(static_cast<double>(number)) {}  // NOLINT
    template <class E>
    requires std::is_enum_v<E> StatValue(E value) : kind_(Kind::Other), text_(EnumName(value)) {}  // NOLINT

    Kind kind() const { return kind_; }
    /// The text of a Text or Other value.
    const std::string& text() const { return text_; }
    double number() const { return number_; }

private:
    Kind kind_;
    std::string text_;
    double number_ = 0;
};

class StatEvent {
public:
    using Params = std::vector<std::pair<std::string, StatValue>>;
    /// Receives (id, parameters or null).
    using Dispatch = std::function<void(const std::string& id, const Params* params)>;

    explicit StatEvent(std::string id) : _id(std::move(id)) {}
    const std::string& id() const { return _id; }

    /// Fires without parameters.
    void Trigger() const;
    void Trigger(const Params& params) const;

    static void SetDispatch(Dispatch dispatch);

    // The catalogue, in the order of the analytics table.
    static const StatEvent 用户反馈, 设置入口, 设置_背景音乐, 设置_游戏音效, 每日任务, 幸运转盘, VipClub,
        金币点击, 新手礼包, 空投宝箱, 星星路线图, 等级宝箱, 邮件, 商店, 体力界面, 背包, 首页激励广告, 等级,
        等级胜负, 结算激励广告点击, 商店商品购买, 点击跳过, 降落伞宝箱领取, 移除广告, 每种体力药水,
        阶段宝箱按钮, 步数不足看广告, 每日任务各个任务, 幸运转轮刷新;

private:
    void Send(const Params* params) const;
    std::string _id;
};

}  // namespace GameClient
