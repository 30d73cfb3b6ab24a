// The precompiled header shared by every test of the suite is made from this unit.
