#include <gtest/gtest.h>

#include "core/Hollin/ClassInfo.h"
#include "core/Controllers/DontDesctroyObject.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/Preset/ControllerPreset.h"
#include "FolderDataLoadRequester.h"

// The classes these tests' scenes and containers use, registered once for the whole program
// as the composition roots register them for the game: including a header registers nothing.
namespace data_tests_registered_classes_file {

class RegisteredClasses final : public ::testing::Environment {
public:
    void SetUp() override {
        Hollin::Register<::DontDesctroyObject,
                         ::Common::ConfigsProviding::ConfigsProvider,
                         ::ConstantsBalance::ConstantsParser,
                         ::Controllers::DataLoading::DataController,
                         ::Controllers::DataLoading::FocusController,
                         ::ControllerPreset,
                         ::FolderDataLoadRequester>();
    }
};

[[maybe_unused]] ::testing::Environment* const kRegistered = ::testing::AddGlobalTestEnvironment(new RegisteredClasses);

}  // namespace data_tests_registered_classes_file
