// The account dialog's input checks, in their order: registration (name, password, repetition) and the
// identity-card binding (name, then number).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/services/PalloPassUI.h"

namespace clienttest {
namespace {

using GameClient::PalloPassUI;

TEST(AccountChecksTest, RegistrationChecksRunInOrder) {
    struct Case {
        const char* name;
        const char* pwd;
        const char* check;
        const char* key;  // "" passes
    };
    const std::vector<Case> cases = {
        {"", "", "", "UI_PALLOPASSUI_DOLOGIN"},
        {"player_1", "", "", "UI_PALLOPASSUI_DOLOGIN_1"},
        {"player_1", "AB@cd1", "", "UI_PALLOPASSUI_DOREGISTER"},
        {"ab_c1", "AB@cd1", "AB@cd1", "UI_PALLOPASSUI_DOREGISTER_1"},              // five characters
        {"abcdefghijklmnopq", "AB@cd1", "AB@cd1", "UI_PALLOPASSUI_DOREGISTER_1"},  // seventeen
        {"ab-cd1", "AB@cd1", "AB@cd1", "UI_PALLOPASSUI_DOREGISTER_1"},
        {"ab_cd1", "AB@cd1", "AB@cd1", ""},                               // six, with "_"
        {"ab_cd1", "ab-cd12", "ab-cd12", "UI_PALLOPASSUI_DOREGISTER_2"},  // the hyphen
        {"ab_cd1", "ab cd12", "ab cd12", "UI_PALLOPASSUI_DOREGISTER_2"},
        {"ab_cd1", "abc12", "abc12", "UI_PALLOPASSUI_DOREGISTER_2"},  // five
        {"ab_cd1", "[x]^_=>?<.,+", "[x]^_=>?<.,+", ""},               // the range = to _
        {"ab_cd1", "AB@cd1", "AB@cd2", "UI_PALLOPASSUI_DOREGISTER_3"},
        {"ab-cd", "ab-cd12", "x", "UI_PALLOPASSUI_DOREGISTER_1"},  // name before password
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.pwd);
        EXPECT_EQ(PalloPassUI::CheckRegister(c.name, c.pwd, c.check), c.key);
    }
}

TEST(AccountChecksTest, CardChecksRunInOrder) {
    struct Case {
        const char* name;
        const char* number;
        const char* toast;  // "" passes
    };
    const std::vector<Case> cases = {
        {"", "", "请输入姓名"},
        {"张", "11010519900307123X", "您输入的姓名不正确"},  // one character
        {"张三1", "11010519900307123X", "您输入的姓名不正确"},
        {"张三", "", "请输入身份证号"},
        {"张三", "110105199003071", "您输入的身份证号不正确"},  // fifteen digits
        {"张三", "11010519900307123X", ""},
        {"张三", "11010519900307123x", ""},
        {"阿卜杜·热合曼", "110105199003071234", ""},               // the middle dot
        {"张三", "01010519900307123X", "您输入的身份证号不正确"},  // region starts with 0
        {"张三", "11010517900307123X", "您输入的身份证号不正确"},  // century 17
        {"张三", "11010539991231123X", ""},                        // century 39, 31 December
        {"张三", "11010519901307123X", "您输入的身份证号不正确"},  // month 13
        {"张三", "11010519900300123X", "您输入的身份证号不正确"},  // day 00
        {"张三", "11010519900332123X", "您输入的身份证号不正确"},  // day 32
        {"张三", "11010590030712", ""},                            // the older fourteen digits
        {"张三", "1101059003071X", "您输入的身份证号不正确"},
        {"张三", "11010519900307123Y", "您输入的身份证号不正确"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.number);
        EXPECT_EQ(PalloPassUI::CheckCard(c.name, c.number), c.toast);
    }
}

}  // namespace
}  // namespace clienttest
