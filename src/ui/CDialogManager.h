#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/DialogTypeId.h"

namespace qiv {

class CAlertDialog;
class CDialog;
class CDialog_DaoYou;
class CDialog_Item_Synthesis;
class CErrorDialog;
class Node;

/// Builds a window from the two integers given to openDialog; null when its layout is unusable.
using DialogFactory = std::function<Ref<CDialog>(int a, int b)>;

/// Answers a button of the alert box. The box stays open until the callback closes it.
using AlertCallback = std::function<void(CAlertDialog& alert)>;

enum class AlertMode { ConfirmAndCancel = 0, ConfirmOnly = 1 };

/// The registry record of one dialog type.
struct DIALOG_INFO {
    DialogTypeId type = DialogTypeId::None;
    bool open = false;
    Ref<CDialog> dialog;
    std::vector<DialogTypeId> keepOpenWith;   ///< stay open when this one opens
    std::vector<DialogTypeId> openFirst;      ///< opened before this one
    std::vector<DialogTypeId> closeTogether;  ///< closed after this one
    DialogFactory factory;
};

/// Opens and closes the full windows, keeps them side by side, and shows the alert and error boxes.
class CDialogManager {
public:
    static CDialogManager& getInstance();
    CDialogManager();
    ~CDialogManager();

    /// Enters every dialog type with its lists. The factories come through registerDialog.
    void init();
    void registerDialog(DialogTypeId type, DialogFactory factory);

    void openDialog(DialogTypeId type, int a = 0, int b = 0);
    void closeDialog(DialogTypeId type);
    void toggleDialog(DialogTypeId type, int a = 0, int b = 0);
    void hideDialog(DialogTypeId type);
    void showDialog(DialogTypeId type);
    bool isOpen(DialogTypeId type) const;
    /// Whether opening that type can show anything.
    bool hasWindow(DialogTypeId type) const;
    /// The open dialogs in ascending order.
    std::vector<DialogTypeId> openDialogs() const;
    /// Whether an open and shown window is running something (`CDialog::isRunningTask`).
    bool isRunningWindowOpen() const;
    /// The dialogs that have a window, in ascending order.
    std::vector<DialogTypeId> builtDialogs() const;

    /// Closes every registered dialog without a sound.
    void closeDialog();
    /// As closeDialog(), and the error and alert boxes too.
    void closeAll();

    void centerWindow(DialogTypeId type);
    /// Slides the open ordinary dialogs into one centred row.
    void centerWindows();

    /// The open dialog of that type, or null.
    template <class T = CDialog>
    T* getDialog(DialogTypeId type) const {
        return dynamic_cast<T*>(findDialog(type));
    }
    template <class T = CDialog_DaoYou>
    T* getHeroDialog() const {
        return getDialog<T>(DialogTypeId::Hero);
    }
    template <class T = CDialog_Item_Synthesis>
    T* getComposeDialog() const {
        return getDialog<T>(DialogTypeId::ItemSynthesis);
    }

    /// Shows an alert whose callbacks own all that they need. An empty callback hides its button.
    void openAlertDialog(const std::string& text, AlertCallback confirm, AlertCallback cancel,
                         AlertMode mode = AlertMode::ConfirmAndCancel,
                         const std::optional<std::string>& confirmTitle = {},
                         const std::optional<std::string>& cancelTitle = {}, bool useTitles = false);
    /// Shows an alert whose callbacks use `target`. Once that has left the scene, the buttons only close the box.
    void openAlertDialog(Node& target, const std::string& text, AlertCallback confirm, AlertCallback cancel,
                         AlertMode mode = AlertMode::ConfirmAndCancel,
                         const std::optional<std::string>& confirmTitle = {},
                         const std::optional<std::string>& cancelTitle = {}, bool useTitles = false);
    void closeAlertDialog();
    CAlertDialog* alertDialog() const;

    void openErrorDialog(const std::string& text);
    void closeErrorDialog();
    CErrorDialog* errorDialog() const;

    /// True when the resource pack is needed first: the download has been offered and the caller stops.
    bool checkDownload();

private:
    DIALOG_INFO* find(DialogTypeId type);
    CDialog* findDialog(DialogTypeId type) const;
    void closeOthers(const DIALOG_INFO& opening);

    std::map<DialogTypeId, DIALOG_INFO> registry_;
    Ref<CAlertDialog> alert_;
    Ref<CErrorDialog> error_;
};

/// An alert callback that only closes the box.
void closeAlert(CAlertDialog& alert);

/// Asks the player. Either answer closes the box; "confirm" then runs `action`, which owns its values.
void confirmThen(const std::string& text, std::function<void()> action);
/// The same for an action that uses `window`: it is skipped when the window has left the scene meanwhile.
void confirmThen(Node& window, const std::string& text, std::function<void()> action);

}  // namespace qiv
