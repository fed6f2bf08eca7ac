/*
 * Tells the level runtime which record classes exist for widget properties, so that documents can
 * name them. FQLayerLHPhysic calls this on each level load, just before it creates the loader.
 */
#include "FQFramework.x9/records/FQRecordClasses.h"

#include "FQFramework.x9/records/LHButton.h"
#include "FQFramework.x9/records/LHItemCounter.h"
#include "FQFramework.x9/records/LHLabelBMFont.h"
#include "FQFramework.x9/records/LHLabelTTF.h"
#include "FQFramework.x9/records/LHProgressBar.h"
#include "FQFramework.x9/records/LHProgressMeter.h"
#include "FQFramework.x9/records/LHProgressRadial.h"
#include "FQFramework.x9/records/LHProgressTimer.h"
#include "FQFramework.x9/records/LHScoreCounter.h"
#include "FQFramework.x9/records/LHSlideBar.h"
#include "FQFramework.x9/records/LHSwitchButton.h"
#include "FQFramework.x9/records/LHTableView.h"
#include "leveldoc/RecordRegistry.h"

void FQRegisterRecordClasses() {
    auto* registry = lh::RecordRegistry::getInstance();
    // Only the type is passed, so the name comes from the class itself, as with kClassName in
    // LHButton. A new record class needs its own line here, or documents that name it will find no
    // factory from this function.
    registry->registerClass<LHButton>();
    registry->registerClass<LHSwitchButton>();
    registry->registerClass<LHSlideBar>();
    registry->registerClass<LHLabelBMFont>();
    registry->registerClass<LHLabelTTF>();
    registry->registerClass<LHTableView>();
    registry->registerClass<LHScoreCounter>();
    registry->registerClass<LHProgressBar>();
    registry->registerClass<LHProgressTimer>();
    registry->registerClass<LHProgressMeter>();
    registry->registerClass<LHProgressRadial>();
    registry->registerClass<LHItemCounter>();
}
