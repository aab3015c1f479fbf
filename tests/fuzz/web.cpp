// The web server's answers, read as the web client's worker reads them and handed to the game on the main thread,
// with the player's model behind the hero data.
#include "app/Lifecycle.h"
#include "engine/HttpClient.h"
#include "handlers/WebHandlers.h"
#include "network/HttpManager.h"
#include "services/TextHintManager.h"
#include "tests/fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    constexpr const char* kPages[] = {"serverlist.php", "war.php",    "arenadb.php",  "heroinfo.php",
                                      "notice.php",     "getuid.php", "get_token.php"};
    fuzz::startStage();
    HttpManager& manager = HttpManager::sharedManager();
    static const bool wired = (initialiseManagers(), manager.setModel(webHandlers()), true);
    (void)wired;

    fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    const HttpManager::WebInfo* page = manager.getWebInfo(kPages[choice % std::size(kPages)]);
    HttpResponse response;
    response.tag = page->path;
    // Most answers succeed; the rest fail with the input as the reason, which the hint shows.
    if (choice < 0xC0) {
        response.succeeded = true;
        response.statusCode = 200;
        response.body = input.rest();
        response.answer = page->read(response.body);
    } else {
        response.statusCode = choice;
        response.refused = choice % 2 == 0;
        response.error = input.rest();
    }
    manager.onHttpRequestCompleted(response);
    TextHintManager::sharedManager().clear();
    return 0;
}
