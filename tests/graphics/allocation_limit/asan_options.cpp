// No single allocation above 256 MiB: more than any picture taken needs, far
// less than a header or chunk length can claim.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256:allocator_may_return_null=0"; }
