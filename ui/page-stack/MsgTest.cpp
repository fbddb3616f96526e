/*
 * Writes one log line for each pool or stack notification that reaches the component, so their
 * order can be read from the log; no state is kept.
 */
#include "ui/page-stack/MsgTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace TesselUI {

namespace {
const char* TrueFalse(bool v) {
    return v ? "True" : "False";
}
}  // namespace

void MsgTest::OnUIShow(const UIArgs& args) {
    std::string line = name() + " OnUIShow : ";
    // No separator is added, so the arguments 123 and "args" are logged as 123args.
    for (const auto& a : args) line += ArgText(a);
    engine::Debug::Log(line);
}

void MsgTest::OnUIClose() {
    engine::Debug::Log(name() + " OnUIClose");
}

void MsgTest::OnUIPause(bool cover) {
    engine::Debug::Log(name() + " OnUIPause " + TrueFalse(cover));
}

void MsgTest::OnUIResume(bool fromCover) {
    engine::Debug::Log(name() + " OnUIResume" + TrueFalse(fromCover));
}

void MsgTest::OnUISpawned() {
    engine::Debug::Log(name() + " OnUISpawned");
}

void MsgTest::OnUIDespawn() {
    engine::Debug::Log(name() + " OnUIDespawn");
}

}  // namespace TesselUI
