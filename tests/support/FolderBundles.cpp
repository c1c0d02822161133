/*
 * Registers FolderDataLoadRequester with the container when a test program's roots call it.
 */
#include "FolderDataLoadRequester.h"

namespace testing_support {

void FolderBundlesClasses() { Hollin::Register<FolderDataLoadRequester>(); }

}  // namespace testing_support
