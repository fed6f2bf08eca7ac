// The record classes that documents name, registered with the level runtime by class name.
#pragma once

// Safe to call again: a name registered twice keeps one factory.
void FQRegisterRecordClasses();
