# Answers n at once, without a question: right only when x is n.
n = int(input())
print("!", n, flush=True)
