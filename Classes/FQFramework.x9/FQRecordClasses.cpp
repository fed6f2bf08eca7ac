/*
 * Makes twelve widget classes known to the shared record registry, one call for each. The class is
 * passed only as a template argument, so its header has to be included here along with its line
 * below. The function must run before anything looks these classes up in the registry.
 */
#include "FQFramework.x9/FQRecordClasses.h"

#include "FQFramework.x9/LHButton.h"
#include "FQFramework.x9/LHItemCounter.h"
#include "FQFramework.x9/LHLabelBMFont.h"
#include "FQFramework.x9/LHLabelTTF.h"
#include "FQFramework.x9/LHProgressBar.h"
#include "FQFramework.x9/LHProgressMeter.h"
#include "FQFramework.x9/LHProgressRadial.h"
#include "FQFramework.x9/LHProgressTimer.h"
#include "FQFramework.x9/LHScoreCounter.h"
#include "FQFramework.x9/LHSlideBar.h"
#include "FQFramework.x9/LHSwitchButton.h"
#include "FQFramework.x9/LHTableView.h"
#include "leveldoc/RecordRegistry.h"

void FQRegisterRecordClasses() {
    auto* registry = lh::RecordRegistry::getInstance();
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
