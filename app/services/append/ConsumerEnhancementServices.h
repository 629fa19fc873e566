// The consumer enhancement family's makers: its job class and its options page, under the
// class names of the service table.
#pragma once

void RegisterConsumerEnhancementServices();
