#pragma once

#include <cstdint>
#include <map>

#include "model/user/CItemContainer.h"
#include "model/user/CUserYuanying.h"

namespace qiv {

struct Protocol_SpiritInfo;

/// The record of "TEMP_", "PACKAGE_" and "HERO_SPIRIT_CHANGE". When it tells of a removal, the spirit still shows
/// its old place.
struct SpiritNotify {
    std::int64_t code = 0;
    int position = 0;
    bool removed = false;
    bool gone = false;  ///< It left the temporary list for nowhere.

    bool operator==(const SpiritNotify&) const = default;
};

/// The player's spirits and where each lies. Only the server moves them.
class CUserSpiritManager {
public:
    static constexpr int kPackageCells = 20;

    /// Takes the spirit from its old place and puts it in the new one, announcing both.
    void pushSpirit(const Protocol_SpiritInfo& record);

    // Null when there is no such spirit.
    const CUserYuanying* getSpirit(std::int64_t code) const;
    const CUserYuanying* getOtherSpirit(std::int64_t code) const;

    int getPackageIdleCount() const { return packageOpenCount - package.realCount(); }
    /// `CodeContainer::kNoPosition` when the package is full.
    int getPackageEmptyPos() const;
    /// Whether the selected hero already wears a spirit of this kind.
    bool haveSameAttribItem(int kind) const;
    // Of the temporary list: those that are only good for selling, and the others.
    int getCanBatchSellCount() const { return countTemporary(true); }
    int getCanBatchPickCount() const { return countTemporary(false); }

    /// Keeps a spirit that a viewed player's hero wears. Answers whether its code was new.
    bool pushOtherSpirit(const CUserYuanying& spirit);
    void clearOtherSpirits() { otherSpirits_.clear(); }

    void clear() { *this = {}; }

    int currentTien = 0;  ///< The star-reading station, as the server has it.
    int shownTien = 0;    ///< The one that the window has got to.
    int packageOpenCount = 0;
    int selectedHeroId = 0;  ///< The hero whose slots the spirit window shows.
    CYuanyingContainer package;
    /// Fresh from star reading, in order of arrival, with gaps where spirits have left.
    CYuanyingContainer temporary;

private:
    void takeOut(const CUserYuanying& spirit, SpiritLocation destination);
    /// False when the spirit's location says that it no longer exists.
    bool place(const CUserYuanying& spirit);
    const SPIRIT_INFO* rowOf(std::int64_t code) const;
    int countTemporary(bool sellOnly) const;

    std::map<std::int64_t, CUserYuanying> spirits_;
    std::map<std::int64_t, CUserYuanying> otherSpirits_;
};

}  // namespace qiv
