#include "park/UI/HI_UIManager.h"
