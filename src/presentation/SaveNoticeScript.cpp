/*
 * Polls the save problem at start and late in each frame, and sets the panel's visibility and text
 * from it.
 */
#include "presentation/SaveNoticeScript.h"

#include "platform/Application.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace buzz {

void SaveNoticeScript::Show() {
    const std::optional<std::string> problem = Application::Current()->Data().SaveProblem();
    panel->SetActive(problem.has_value());
    if (problem) label->text = std::string(Prefix) + *problem;
}

} // namespace buzz
