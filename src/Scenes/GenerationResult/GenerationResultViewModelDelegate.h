#pragma once

#include "GenerationResultViewModelOutput.h"

// The result page, which shows what its logic asks for.
class GenerationResultViewModelDelegate
{
public:
    virtual ~GenerationResultViewModelDelegate() = default;
    virtual void handle(const GenerationResultViewModelOutput &output) = 0;
};
