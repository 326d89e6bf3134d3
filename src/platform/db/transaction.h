#pragma once

namespace ormo::db {

class Connection;

// All-or-nothing guard over one connection. A guard opened while another is open on the same
// connection joins it: its commit is the outer commit's business, and its failure makes the
// outer commit roll back. Leaving the scope without commit() rolls back.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

} // namespace ormo::db
