// Shows the gallery of every control in a real window, and prints what is done to it.

#include <fmt/core.h>

#include <cstdio>

#include "app/WindowedGame.h"
#include "engine/Files.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/layout/LayoutLoader.h"
#include "ui/Skin.h"
#include "util/I18N.h"

namespace {

using namespace qiv;

// Output to a pipe is buffered, so without the flush a reader would see the events late or only at
// exit.
void report(std::string_view event) {
    fmt::print("{}\n", event);
    std::fflush(stdout);
}

// The layout refers to members and handlers by name, and bind connects those names to this object.
class Gallery final : public Node, public LayoutTarget {
    void bind(LayoutBinder& layout) override {
        layout.member("mName", mName);
        layout.member("mPassword", mPassword);
        layout.selector("OnClickVisit", [](Button& sender) { report(fmt::format("visit {}", sender.tag())); });
        layout.selector("OnClickConfirm", [this] { report(mName->text() + "|" + mPassword->text()); });
        layout.selector("OnClickClose", [] { director().quit(); });
    }

    // Both boxes are set through bind, and OnClickConfirm dereferences them, so the layout must
    // supply both names.
    Ref<EditBox> mName;
    Ref<EditBox> mPassword;
};

class GalleryApplication final : public Application {
public:
    // A scene without a child counts as a failed launch, and main then returns 1 without running
    // the window.
    bool onLaunch() override {
        I18N::preInit();
        installSkin();
        const auto scene = make<Scene>();
        scene->addChild(LayoutLoader<Gallery>::load("Gallery.ccbi"));
        director().replaceScene(scene);
        return scene->firstChild() != nullptr;
    }
};

}  // namespace

// The engine is declared first and so destroyed last, after window and application. The search
// paths must be set before onLaunch loads the layout.
int main() {
    const EngineLifetime engine;
    files().setSearchPaths({programFolder() / "content", programFolder() / "fixtures"});
    const auto window = Window::open("qiv controls", director().visibleSize());
    GalleryApplication application;
    if (!window || !application.onLaunch()) return 1;
    window->run(application);
}
