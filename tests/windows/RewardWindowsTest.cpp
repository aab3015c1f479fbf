#include <gmock/gmock.h>

#include "configs/ConfigCenter.h"
#include "tests/support/ModelTest.h"
#include "util/I18N.h"
#include "windows/rewards/CDialog_Exchange.h"
#include "windows/rewards/CDialog_User_TopUp.h"

namespace qiv::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RewardWindows : public ModelTest {};

TEST_F(RewardWindows, TheFirstLevelsPillLinesUseTheirOwnKeys) {
    VIP_INFO vip{.copperDrugFastCd = 5400, .expDrugFastCd = 3600};
    EXPECT_EQ(vipPrivilegeColumns(vip).left,
              tr("VIP_COPPER_DRUG_FAST_CD1", 1.5) + "\n" + tr("VIP_EXP_DRUG_FAST_CD1", 1.0) + "\n");
    vip.level = 3;
    EXPECT_EQ(vipPrivilegeColumns(vip).left,
              tr("VIP_COPPER_DRUG_FAST_CD", 1.5) + "\n" + tr("VIP_EXP_DRUG_FAST_CD", 1.0) + "\n");
}

TEST_F(RewardWindows, TheNinthPrivilegeAndLaterGoIntoTheRightColumn) {
    const VIP_INFO eight{.arenaBuyCount = 1,
                         .buyFireCount = 1,
                         .tripodMaxLevel = 1,
                         .drugMaxQuality = true,
                         .sealLevel = 1,
                         .eliteResetCount = 1,
                         .buyCopperCount = 1,
                         .buyEnergyCount = 1};
    EXPECT_THAT(vipPrivilegeColumns(eight).right, IsEmpty());

    VIP_INFO nine = eight;
    nine.openModel = 5;  // outside 1 to 4: no line
    EXPECT_THAT(vipPrivilegeColumns(nine).right, IsEmpty());
    nine.openModel = 2;
    EXPECT_EQ(vipPrivilegeColumns(nine).right, tr("VIP_ESCORT_OENMODEL2") + "\n");
    EXPECT_THAT(vipPrivilegeColumns(nine).left, Not(HasSubstr(tr("VIP_ESCORT_OENMODEL2"))));
}

TEST_F(RewardWindows, RechargeButtonsBuyByTheirTag) {
    const std::pair<int, int> cases[] = {{0, 100}, {1, 500}, {2, 1000}, {3, 5000}, {4, 100}};
    for (const auto& [tag, amount] : cases) EXPECT_EQ(CDialog_User_TopUp::amountOfTag(tag), amount) << tag;
}

TEST_F(RewardWindows, GiftCodesLoseOnlyTheSpacesAtTheirEnds) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  abcd  ", "abcd"}, {" abcde", "abcde"}, {"ab cd e", "ab cd e"}, {"\tabcd\t", "\tabcd\t"}, {"   ", ""}};
    for (const auto& [typed, sent] : cases) EXPECT_EQ(CDialog_Exchange::trimSpaces(typed), sent) << typed;
}

}  // namespace
}  // namespace qiv::test
