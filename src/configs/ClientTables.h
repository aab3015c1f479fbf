#pragma once

#include <string>

#include "configs/ConfigTable.h"

// The tables that only the client has a use for: help texts, sounds and the tutorial.

namespace qiv {

/// The description of a feature.
struct DESCRIBE_INFO {
    int uiId = 0;
    std::string title;
    std::string text;
};

class DescribeConfig final : public KeyedTable<DescribeConfig, DESCRIBE_INFO> {
public:
    static constexpr TableFormat kFormat{.file = "data/Describe_conf.csv", .leastFields = 3};

    const DESCRIBE_INFO* getDescribeByActiveUID(int uiId) const { return find(uiId); }
    /// Whether there is a description with some text.
    bool isExist(int uiId) const;

private:
    void parseRow(const TableRow& row) override;
};

/// The names of the files under "sound/", without their ending.
class SoundConfig final : public KeyedTable<SoundConfig, std::string> {
public:
    static constexpr TableFormat kFormat{.file = "data/Sound_conf.csv", .leastFields = 4};

    const std::string* getSoundEffectName(int id) const { return find(id); }
    const std::string* getSoundSkillName(std::string_view hitEffect) const { return lookUp(bySkill_, hitEffect); }

private:
    void parseRow(const TableRow& row) override;

    std::map<std::string, std::string, std::less<>> bySkill_;
};

/// One step of a guide: the control that the tutorial's arrow points at.
struct NewbieGuideStep {
    static constexpr int kDirectionWithoutText = 4;

    int uiId = 0;
    int direction = 0;
    std::string text;       ///< Shown with the arrow.
    std::string parameter;  ///< Which item or hero is meant, where the control shows several.
    bool operator==(const NewbieGuideStep&) const = default;
};

/// One lesson of the tutorial, begun by a task or by a level.
struct NEWBIE_INFO {
    std::string name;
    int taskId = 0;
    int taskState = 0;
    int level = 0;
    int uiId = 0;  ///< The feature that it opens.
    bool showModuleTip = false;
    std::vector<NewbieGuideStep> steps;
    int bubbleUiId = 0;  ///< Above 0: where the bubble is shown.
    std::string bubbleText;
};

class NewbieConfig final : public Table<NewbieConfig> {
public:
    static constexpr TableFormat kFormat{.file = "data/Newbie_conf.csv", .leastFields = 9};

    const std::vector<NEWBIE_INFO>& rows() const { return rows_; }
    const NEWBIE_INFO* getNewbieByActiveUID(int uiId) const { return lookUp(byUiId_, uiId); }
    const NEWBIE_INFO* getNewbieByTask(int taskId) const { return lookUp(byTask_, taskId); }
    std::span<const NEWBIE_INFO> getNewbieByLevel(int level) const { return lookUpList(byLevel_, level); }

private:
    void parseRow(const TableRow& row) override;

    std::vector<NEWBIE_INFO> rows_;
    std::map<int, NEWBIE_INFO> byUiId_;
    std::map<int, NEWBIE_INFO> byTask_;
    std::map<int, std::vector<NEWBIE_INFO>> byLevel_;
};

}  // namespace qiv
