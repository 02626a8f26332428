#include "Operation.h"

#include <array>
#include <stdexcept>

std::span<const Operation> Operations()
{
    static constexpr std::array all{Operation::Insert, Operation::Delete, Operation::Find,
                                    Operation::InOrderWalk};
    return all;
}

std::optional<Operation> OperationNamed(std::string_view name)
{
    for (const Operation operation : Operations())
        if (Row(operation).name == name)
            return operation;
    return std::nullopt;
}

const OperationRow &Row(Operation operation)
{
    switch (operation) {
    case Operation::Insert:
        return InsertRow();
    case Operation::Delete:
        return DeleteRow();
    case Operation::Find:
        return FindRow();
    case Operation::InOrderWalk:
        return InOrderWalkRow();
    }
    throw std::invalid_argument("no such operation");
}

Operation OperationOfChoiceItem(int item)
{
    for (const Operation operation : Operations())
        if (Row(operation).choiceItem == item)
            return operation;
    throw std::invalid_argument("no such item of the action choice");
}

int LineCarryingOut(const OperationRow &row, StepEvent event)
{
    for (std::size_t i = 0; i < row.pseudocode.size(); ++i)
        if (row.pseudocode[i].carriedOutBy.Has(event))
            return int(i);
    return -1;
}

const char *SentenceFor(const OperationRow &row, StepEvent event)
{
    for (const StepSentence &sentence : row.sentences)
        if (sentence.event == event)
            return sentence.pattern;
    return nullptr;
}
