// The whole action set: bases, eases, composites, transforms, visibility and call-backs.
#pragma once

#include "engine/Action.h"
#include "engine/ActionEase.h"
#include "engine/ActionsCallback.h"
#include "engine/ActionsComposite.h"
#include "engine/ActionsTransform.h"
#include "engine/ActionsVisibility.h"
#include "engine/Eases.h"
